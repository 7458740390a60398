// tiva_command: the command interpreter stand-in. It understands one form,
// "/C copy SOURCE [DESTINATION]", with DOS paths mapped as the platform
// maps them, and answers with the messages of a DOS interpreter. Exit code
// 0 when the file was copied, otherwise the DOS error (copy_file.h): 1
// for a refused command, 2 for a file not found, 53 for a share that does
// not answer, and so on. It speaks Russian, as the DOS
// of the classrooms did.
#include <cstdio>
#include <string>
#include <vector>

#include "copy_file.h"
#include "core/cp866.h"
#include "core/strings.h"

namespace {
using namespace rtl::literals;

void Say(const std::string& cp866_line) {
  const std::string text = rtl::to_utf8(cp866_line) + "\n";
  std::fwrite(text.data(), 1, text.size(), stdout);
}

// The count of copied files, and the copy's DOS error as the exit code.
int Copied(int files, int code = command::kFailed) {
  Say(std::string("Скопировано файлов: "_cp) + std::to_string(files));
  return files > 0 ? command::kCopied : code;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args;
  for (int i = 1; i < argc; ++i) args.push_back(rtl::to_cp866(argv[i]));
  if (args.size() < 2 || rtl::UpCaseLatin(args[0]) != "/C") {
    Say(std::string("tiva_command выполняет одну команду: /C copy ИСТОЧНИК [НАЗНАЧЕНИЕ]"_cp));
    return 1;
  }
  if (rtl::UpCaseLatin(args[1]) != "COPY") {
    Say(std::string("Неверная команда или имя файла - "_cp) + args[1]);
    return 1;
  }
  if (args.size() < 3) {
    Say(std::string("Отсутствует обязательный параметр"_cp));
    return Copied(0);
  }
  if (args.size() > 4) {
    Say(std::string("Слишком много параметров - "_cp) + args[4]);
    return Copied(0);
  }
  const auto outcome = command::CopyFile(args[2], args.size() == 4 ? args[3] : "");
  if (outcome.code != command::kCopied) Say(outcome.message);
  return Copied(outcome.code == command::kCopied ? 1 : 0, outcome.code);
}
