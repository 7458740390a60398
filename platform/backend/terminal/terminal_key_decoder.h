#pragma once
// Keys typed on a terminal, decoded into DOS key bytes. Plain characters
// arrive as UTF-8 and become CP866 (a character the code page lacks is
// dropped); DEL and BS are Backspace (8); CR is Enter (13). The extended
// keys come as escape sequences, which differ between terminals:
//
//   key        xterm and kin     Linux console    rxvt, tmux, screen
//   Up..Left   ESC [ A..D        ESC [ A..D       ESC [ A..D, ESC O A..D
//   Home, End  ESC [ H, ESC [ F  ESC [ 1~, 4~     ESC [ 1~, 4~, 7~, 8~, ESC O H, F
//   Ins, Del   ESC [ 2~, 3~      the same         the same
//   PgUp, PgDn ESC [ 5~, 6~      the same         the same
//   F1..F4     ESC O P..S        ESC [ [ A..D     ESC [ 11~..14~
//   F5         ESC [ 15~         ESC [ [ E        ESC [ 15~
//   F6..F10    ESC [ 17~..21~    the same         the same
//   F11, F12   ESC [ 23~, 24~    the same         the same
//
// Modifier parameters (ESC [ 1;5A for Ctrl-Up) are accepted and give the
// plain key. Sequences of no key (focus, reports) are dropped. A lone ESC
// is the Esc key, but only once the caller has waited a moment for the
// rest of a sequence (see pending and flush).

#include <string>
#include <string_view>
#include <vector>

#include "text/keyboard.h"

namespace crt {

// Extended codes beyond the ones the kit names.
namespace key {
inline constexpr unsigned char kF11 = 133, kF12 = 134;
}

class TerminalKeyDecoder {
 public:
  void feed(std::string_view bytes, std::vector<Key>& out);
  // True when the bytes so far may be the start of a sequence or of a
  // character: the caller waits a moment for the rest, then calls flush.
  bool pending() const { return !buffer_.empty(); }
  // Gives up on the rest: a lone ESC becomes Esc and what followed it is
  // read as typed; a character cut short is dropped.
  void flush(std::vector<Key>& out);

 private:
  // Decodes one key or sequence from the front of buffer_; returns the
  // bytes used, or 0 when more are needed.
  std::size_t decode_one(std::vector<Key>& out) const;

  std::string buffer_;
};

}  // namespace crt
