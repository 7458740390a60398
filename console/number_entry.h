#pragma once
// The screen on which the teacher types a number: a question of two lines
// on a bolted light-blue panel, the hint "Enter - переход в след. меню",
// and a black field inside an indicator. The built-in edition reads a line
// as the text console's line input does, in the text cells over the field,
// until the line holds a number; a line longer than the field shows its
// end, so that nothing is drawn outside the box. The mouse edition draws
// the typed text, at most three characters, into the field itself and
// also knows Esc, Home and F10. The hint is taken off the band when the
// entry ends.

#include <string_view>

namespace tiva {

struct NumberEntry {
  std::string_view line1, line2;  // the question
  // A line typed in the built-in edition: true when it held the number,
  // which has been stored.
  bool (*take_line)(std::string_view line);
  // The field's text on Enter in the mouse edition, likewise.
  bool (*take_field)(std::string_view text);
};

enum class EntryEnd { kNumber, kHome, kEsc };

// Runs the whole screen; the work area is cleared first.
EntryEnd RunNumberEntry(const NumberEntry& entry);

}  // namespace tiva
