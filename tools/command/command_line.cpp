/*
 * Checks the arguments in order, hands the one accepted form to CopyFile and turns its outcome
 * into printed lines and an exit code. Messages stay in code page 866 until Say converts them to
 * UTF-8 for standard output.
 */
#include "command_line.h"

#include <cstdio>

#include "copy_file.h"
#include "core/cp866.h"
#include "core/strings.h"

namespace command {
namespace {

using namespace rtl::literals;

void Say(const std::string& cp866_line) {
  const std::string text = rtl::to_utf8(cp866_line) + "\n";
  std::fwrite(text.data(), 1, text.size(), stdout);
}

// The count of copied files, and the copy's DOS error as the exit code.
int Copied(int files, int code = kFailed) {
  Say(std::string("Скопировано файлов: "_cp) + std::to_string(files));
  // A count of zero with no code given, as for a missing parameter, yields kFailed (1).
  return files > 0 ? kCopied : code;
}

}  // namespace

int RunCommandLine(const std::vector<std::string>& args) {
  const bool help = args.size() == 1 && (args[0] == "--help" || args[0] == "/?");
  if (help || args.size() < 2 || rtl::UpCaseLatin(args[0]) != "/C") {
    Say(std::string("tiva_command выполняет одну команду: /C copy ИСТОЧНИК [НАЗНАЧЕНИЕ]"_cp));
    return help ? 0 : kFailed;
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
    // args[4] is the first surplus word: in "/C copy A B C" it is C.
    Say(std::string("Слишком много параметров - "_cp) + args[4]);
    return Copied(0);
  }
  const auto outcome = CopyFile(args[2], args.size() == 4 ? args[3] : "");
  if (outcome.code != kCopied) Say(outcome.message);
  return Copied(outcome.code == kCopied ? 1 : 0, outcome.code);
}

}  // namespace command
