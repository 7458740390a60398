// tiva-classroom: sets the classroom kit up on the teacher's computer and
// on each student computer, and starts its programs in their folders.

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "commands.h"
#include "failure.h"

namespace {

constexpr const char* kUsage =
    "tiva-classroom sets up the classroom kit on the teacher's and the student computers.\n"
    "\n"
    "  tiva-classroom teacher DIR --computers N [--subject TEXT] [--author TEXT]\n"
    "                 [--time SECONDS] [--drive LETTER] [--example-group]\n"
    "                 [--share-name NAME] [--network CLIENTS] [--teacher USER]\n"
    "                 [--system | --no-settings]\n"
    "  tiva-classroom student DIR --computer K --share MOUNTED_DIR | //TEACHER/SHARE\n"
    "                 [--drive LETTER] [--system | --no-settings]\n"
    "  tiva-classroom start [--window] tiva | tiva_m | tiva_usr\n"
    "  tiva-classroom mount [--foreground]\n"
    "  tiva-classroom sample [NAME]\n"
    "\n"
    "See tiva-classroom(1) for what each does.\n";

}  // namespace

int main(int argc, char** argv) {
  using namespace classroom;
  const std::string command = argc > 1 ? argv[1] : "";
  const Args args(argv + std::min(argc, 2), argv + argc);
  try {
    if (command == "teacher") return RunTeacher(args);
    if (command == "student") return RunStudent(args);
    if (command == "start") return RunStart(args);
    if (command == "sample") return RunSample(args);
    if (command == "mount") return RunMount(args);
    if (command == "--help" || command == "-h") {
      std::fputs(kUsage, stdout);
      return 0;
    }
    std::fprintf(
        stderr, "tiva-classroom: %s\n\n%s",
        command.empty() ? "a command is missing" : ("unknown command \"" + command + "\"").c_str(),
        kUsage);
    return 2;
  } catch (const Failure& failure) {
    std::fprintf(stderr, "tiva-classroom: %s\n", failure.what());
    if (failure.exit_code() == 2) std::fprintf(stderr, "Nothing was changed. ");
    if (failure.exit_code() == 2)
      std::fprintf(stderr, "tiva-classroom --help shows the commands.\n");
    return failure.exit_code();
  }
}
