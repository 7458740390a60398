// tiva_command: the command interpreter stand-in. It understands one form,
// "/C copy SOURCE [DESTINATION]", with DOS paths mapped as the platform
// maps them, and answers with the messages of a DOS interpreter. Exit code
// 0 when the file was copied, 1 otherwise.
#include <cstdio>
#include <string>
#include <vector>

#include "copy_file.h"
#include "core/cp866.h"
#include "core/strings.h"

namespace {

void Say(const std::string& cp866_line) {
  const std::string text = rtl::to_utf8(cp866_line) + "\n";
  std::fwrite(text.data(), 1, text.size(), stdout);
}

int Copied(int files) {
  Say("        " + std::to_string(files) + " file(s) copied");
  return files > 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args;
  for (int i = 1; i < argc; ++i) args.push_back(rtl::to_cp866(argv[i]));
  if (args.size() < 2 || rtl::UpCaseLatin(args[0]) != "/C") {
    Say("tiva_command runs one command: /C copy SOURCE [DESTINATION]");
    return 1;
  }
  if (rtl::UpCaseLatin(args[1]) != "COPY") {
    Say("Bad command or file name - " + args[1]);
    return 1;
  }
  if (args.size() < 3) {
    Say("Required parameter missing");
    return Copied(0);
  }
  if (args.size() > 4) {
    Say("Too many parameters - " + args[4]);
    return Copied(0);
  }
  const auto outcome = command::CopyFile(args[2], args.size() == 4 ? args[3] : "");
  if (!outcome.copied) Say(outcome.message);
  return Copied(outcome.copied ? 1 : 0);
}
