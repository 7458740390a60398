// tiva-classroom: sets the classroom kit up on the teacher's computer and
// on each student computer, and starts its programs in their folders.

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "commands.h"
#include "failure.h"

namespace {

// One text serves two uses: --help prints it on standard output, and a missing or unknown command
// puts it after the error on standard error.
const char* Usage() {
  return catalogue::tr(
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
      "See tiva-classroom(1) for what each does.\n");
}

}  // namespace

int main(int argc, char** argv) {
  using namespace classroom;
  const std::string command = argc > 1 ? argv[1] : "";
  // Everything after the command. For "tiva-classroom start tiva", argc is 3 and args holds just
  // "tiva"; without a command argc is 1 and both ends are argv + 1, so the range is empty instead
  // of running backwards.
  const Args args(argv + std::min(argc, 2), argv + argc);
  // --help after a command, as in "tiva-classroom teacher --help", asks
  // for the usage too, and changes nothing.
  if (command == "--help" || command == "-h" ||
      std::find(args.begin(), args.end(), "--help") != args.end()) {
    std::fputs(Usage(), stdout);
    return 0;
  }
  try {
    if (command == "teacher") return RunTeacher(args);
    if (command == "student") return RunStudent(args);
    // A successful start does not come back here, because the process has become the started
    // program. The same goes for sample with a name; without one it lists the names and returns 0.
    if (command == "start") return RunStart(args);
    if (command == "sample") return RunSample(args);
    if (command == "mount") return RunMount(args);
    std::fprintf(stderr, "tiva-classroom: %s\n\n%s",
                 (command.empty() ? std::string(tr("a command is missing"))
                                  : Say("unknown command \"%s\"", command))
                     .c_str(),
                 Usage());
    return 2;
  } catch (const Failure& failure) {
    std::fprintf(stderr, "tiva-classroom: %s\n", failure.what());
    // The added line promises that nothing was changed, so a Failure with exit code 2 belongs
    // before a command's first write.
    if (failure.exit_code() == 2)
      std::fprintf(stderr, "%s\n",
                   tr("Nothing was changed. tiva-classroom --help shows the commands."));
    return failure.exit_code();
  }
}
