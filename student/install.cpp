// tiva_usr.cfg. Each line is turned to capitals (Latin letters only) and
// searched for "PATH": found at position p, the q characters from p on go,
// q being the position of the line's first "=", and the rest is the path.
// For a line that starts with "PATH=" that is the text after the "=";
// text before the key stays and costs the value as many characters, and a
// line without "=" gives its whole text. Blanks after the value are not
// part of the path and are dropped. A later PATH line replaces an
// earlier one. A path that the copy's command line cannot carry whole
// ends the program with a message (command_tail.cpp).

#include <string>

#include "core/cp866.h"
#include "core/strings.h"
#include "dos/io_error.h"
#include "dos/text_file.h"
#include "student/student.h"
#include "toolkit/file_bounds.h"

namespace student {
namespace {
using namespace rtl::literals;

void ReadLine(std::string line) {
  line = rtl::UpCaseLatin(line);
  const int p = rtl::Pos("PATH", line);
  if (p == 0) return;
  rtl::Delete(line, p, rtl::Pos("=", line));
  line.erase(line.find_last_not_of(" \t") + 1);
  state.PathInst = line;
}

}  // namespace

void Install() {
  dos::TextFile cfg("tiva_usr.cfg");
  cfg.bound(tiva::kEditedFileMost, dos::TextOrigin::kEdited);
  const int error = cfg.try_reset();
  // A file that cannot be the configuration stops the viewer with its name.
  if (error == dos::kRefusedFile) dos::IoError(error, cfg.name(), cfg.refusal());
  if (error != 0) EndWithLine("Нет файла TIVA_USR.CFG"_cp, 0);
  while (!cfg.eof()) ReadLine(cfg.read_line(255));
  cfg.close();
  if (const std::string problem = PathProblem(state.PathInst); !problem.empty())
    EndWithLine(problem, 1);
}

}  // namespace student
