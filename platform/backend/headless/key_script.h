#pragma once
// The key script of the headless screen, given in the setting TIVA_KEYS
// (or, as TIVA_KEYS=@FILE, in a file): steps separated by blanks or line
// ends, played in order as the program waits.
//
//   Enter Esc Space Backspace Tab Ins Del Home End PgUp PgDn
//   Up Down Left Right F1 … F10   a named key (any case)
//   "text"                        typed characters, UTF-8 turned into code
//                                 page 866; \" and \\ inside
//   wait SECONDS                  time passing (decimals allowed)
//   mouse X Y                     the pointer moves to screen pixel (X, Y)
//   press left|right|middle       a mouse button goes down
//   release left|right|middle     and up again
//   close                         the window's close button is pressed
//   shot NAME                     the visible screen saved as NAME.png
//   # …                           a comment to the end of the line

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "text/keyboard.h"

namespace backend {

struct ScriptStep {
  enum class Kind { kKey, kWait, kMouseMove, kButton, kClose, kShot };
  Kind kind = Kind::kKey;
  crt::Key key;              // kKey
  std::int64_t wait_ms = 0;  // kWait
  int x = 0, y = 0;          // kMouseMove
  int button = 0;            // kButton: the button's bit
  bool down = false;         // kButton
  std::string name;          // kShot
};

struct ParsedScript {
  std::vector<ScriptStep> steps;
  std::string error;  // empty, or what is wrong and where
};

ParsedScript ParseKeyScript(std::string_view text);

}  // namespace backend
