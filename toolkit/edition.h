#pragma once
// The two editions of the teacher console, `tiva` and `tiva_m`, run the
// same dialogue from one code base. Everything in which they differ is
// described here, and the screens consult the running edition instead of
// asking which program they are. A new difference gets a field here.

#include <array>
#include <span>
#include <string_view>

#include "gfx/graph.h"

namespace tiva {

struct Edition {
  std::string_view program;  // the deliverable's name

  // --- Start-up ---
  std::string_view driver_path;  // handed to InitGraph; never consulted
  // A missing tiva.cfg is reported in the message box of Stop (else as a
  // line on standard output).
  bool config_missing_in_box;

  // --- Keys, pointer and help ---
  // Key waits start the star screen saver after TimeDelay idle seconds;
  // without it keys are read directly.
  bool screen_saver;
  // The pointer layer: parked off screen at start-up, a click ends the
  // splash screen, the exit box hides and restores the pointer, menus
  // move and show it.
  bool mouse;
  bool help_on_f1;  // F1 shows the help page of the current screen

  // --- Dialog boxes ---
  unsigned stop_ms;                      // how long Stop shows its message
  std::string_view exit_question_line2;  // second line of the exit box

  // --- Splash screen ---
  int splash_upper_face;                             // face colour of the upper panel
  int splash_title_letters;                          // letter colour of the kit's three-line name
  int splash_lower_y2;                               // bottom of the lower panel, design y
  std::span<const std::string_view> splash_authors;  // one line each, from design y 220, 12 apart
  int splash_autor_y;                                // design y of the configured author line
  int splash_prompt_letters;                         // letter colour of the key prompt

  // --- Topics and bank file names ---
  bool topics_from_file;  // the topic list is read from tema.lst (else built in)
  int t0_chars;           // width of t0
  int fnumtema_chars;     // width of FNumTema
  int file_name_chars;    // width of File_Name and of the assembly's bank file names

  // --- Menus and chooser ---
  int menu_title_letters;  // letter colour of a menu's title line
  // Long lists split in two balanced columns and an odd last item is
  // widened (else the second column starts at item 13).
  bool balanced_columns;
  // Enter on the problem screen marks the problem under the arrow when no
  // problem was toggled during the visit, and on the section screen the
  // section under it.
  bool enter_marks_item;
  // The arrow's seven points relative to its tip, per rendering.
  std::array<graph::PointType, 7> arrow_colour;
  std::array<graph::PointType, 7> arrow_two_colour;
  // Colour rendering fills the arrow in the colour asked for (else always
  // in white).
  bool arrow_fill_as_asked;

  // --- Number entries and viewer ---
  // Number entries draw the typed text into their field themselves and know
  // Esc, Home, F10 and F1 (else the text console's line input reads them).
  bool drawn_number_entry;
  bool viewer_line_scroll;  // the graphics viewer also scrolls by single lines

  // The text limited to `chars` characters, as assigning it to a string of
  // that width does.
  static std::string_view Limit(std::string_view text, int chars) {
    return text.substr(0, static_cast<std::size_t>(chars));
  }
};

extern const Edition kTiva;
extern const Edition kTivaM;

// The edition that runs; kTiva until a program selects another.
const Edition& edition();
void SelectEdition(const Edition& running);

}  // namespace tiva
