// The configuration file tiva.cfg. Each line is turned to capitals (Latin
// letters only) and searched for the keys in a fixed order, each search
// seeing the line as the earlier ones left it. A key found at position p
// takes away the q characters from p on, q being the position of the
// line's first "=": for a key at the start of the line that removes the
// key and everything up to and including the "=". What is left is the
// key's value. So a key may also be found inside another key's value
// ("AUTHOR=TIMER" also sets TIME), a blank after "=" stays in the value,
// and a line without "=" gives its whole text.

#include <cstdio>
#include <string>

#include "console/console.h"
#include "core/cp866.h"
#include "core/runtime_error.h"
#include "core/strings.h"
#include "dos/drive_settings.h"
#include "dos/io_error.h"
#include "dos/text_file.h"
#include "gfx/graph.h"
#include "text/console_io.h"
#include "toolkit/dialogs.h"
#include "toolkit/file_bounds.h"
#include "toolkit/state.h"

namespace tiva {

using namespace rtl::literals;

namespace {

// Removes the key and what leads to "=" when the key is in the line.
bool TakeKey(std::string& line, std::string_view key) {
  const int p = rtl::Pos(key, line);
  if (p == 0) return false;
  rtl::Delete(line, p, rtl::Pos("=", line));
  return true;
}

// A decimal number, or 0 when the text is not wholly one.
std::int16_t NumberOrZero(std::string_view text) {
  std::int16_t value = 0;
  int code = 0;
  rtl::Val(text, value, code);
  return code == 0 ? value : 0;
}

// A number without the blanks after it, which end no number ("USERKOL=12 "
// is 12, not 0: no computer would get the material; "TIME=300 " is 300, not
// a screen saver turned off).
std::int16_t NumberBeforeBlanks(std::string_view text) {
  return NumberOrZero(text.substr(0, text.find_last_not_of(' ') + 1));
}

void ReadLine(std::string line) {
  line = rtl::UpCaseLatin(line);
  if (TakeKey(line, "USERKOL")) state.User_Kol = NumberBeforeBlanks(line);
  if (TakeKey(line, "SUBJECT")) Prep_Subj(line);
  if (TakeKey(line, "AUTHOR")) state.Autor = line;
  if (TakeKey(line, "PATH")) {
    // The value names computer 00's directory; its number is dropped.
    state.PathInst = rtl::Copy(line, 1, static_cast<long>(line.size()) - 2);
  }
  if (TakeKey(line, "TIME")) state.TimeDelay = NumberBeforeBlanks(line);
}

// Without its configuration the console does not start; the exit code is
// still 0, as for a confirmed exit.
[[noreturn]] void ConfigurationMissing() {
  const std::string_view message = "Нет файла TIVA.CFG"_cp;
  if (edition().config_missing_in_box) {
    Stop(message);
    graph::CloseGraph();
  } else {
    // Closed first so that the line reaches standard output and not the
    // graphics screen.
    graph::CloseGraph();
    crt::WriteLn(message);
  }
  rtl::Halt(0);
}

}  // namespace

void Install() {
  state.TimeDelay = 300;
  dos::TextFile cfg("tiva.cfg");
  cfg.bound(kEditedFileMost, dos::TextOrigin::kEdited);
  const int error = cfg.try_reset();
  // A file that cannot be the configuration stops the console with its name.
  if (error == dos::kRefusedFile) dos::IoError(error, cfg.name(), cfg.refusal());
  if (error != 0) ConfigurationMissing();
  while (!cfg.eof()) ReadLine(cfg.read_line(255));
  cfg.close();
  // A teacher whose own drives file and the machine's name different
  // classrooms is told, once, which one the material goes to.
  const std::string path = state.PathInst.str();
  if (path.size() >= 2 && path[1] == ':') {
    const std::string overridden = dos::DriveOverridden(path[0]);
    if (!overridden.empty()) std::fprintf(stderr, "%s\n", overridden.c_str());
  }
}

}  // namespace tiva
