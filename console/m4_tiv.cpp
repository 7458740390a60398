// The entry of the first page number. The built-in edition reads it with
// the text console's line input at the cell over the black box; the mouse
// edition draws the typed text into the box itself and also knows Esc,
// Home, F10 and F1.

#include <cstdint>
#include <string>

#include "console/console.h"
#include "console/entry_field.h"
#include "console/screens.h"
#include "core/cp866.h"
#include "core/strings.h"
#include "gfx/graph.h"
#include "text/console_io.h"
#include "text/crt.h"
#include "text/keyboard.h"
#include "toolkit/bolt.h"
#include "toolkit/chooser/transitions.h"
#include "toolkit/design_space.h"
#include "toolkit/dialogs.h"
#include "toolkit/edition.h"
#include "toolkit/help/help_page.h"
#include "toolkit/panel.h"
#include "toolkit/rendering.h"
#include "toolkit/state.h"

namespace tiva {
namespace {
using namespace rtl::literals;

constexpr unsigned kBand = 3;
constexpr std::string_view kHintKey = "Enter -                        "_cp;
constexpr std::string_view kHintWords = "пеpеход в след. меню"_cp;
constexpr int kFieldChars = 3;

void DrawHint(unsigned key_letters, unsigned word_letters) {
  PutBoltText(ScaleX(320), ScaleY(339), kHintKey, key_letters, kBand);
  PutBoltText(ScaleX(336), ScaleY(339), kHintWords, word_letters, kBand);
}

// Text to a page number; a number beyond 16 bits keeps its lower bits.
bool ToPageNumber(std::string_view text) {
  int code = 0;
  const long long value = rtl::ValRange(text, INT64_MIN, INT64_MAX, code);
  if (code != 0) return false;
  state.Num_Of_List = static_cast<int16>(static_cast<std::uint16_t>(value & 0xFFFF));
  return true;
}

void ReadWithLineInput() {
  PutCursor(ScaleX(312), ScaleY(160), 15);
  crt::TextColor(15);
  do crt::GotoXY(40, 12);
  while (!ToPageNumber(crt::ReadLine()));
  state.NumProc = 5;
}

// The typed text, at most three characters, drawn with its left edge at
// design x 310.
void ReadDrawnField() {
  std::string text;
  for (;;) {
    const int length = static_cast<int>(text.size());
    // Two-colour rendering draws in the colour of Num_Reg: black to erase,
    // white for the text.
    state.Num_Reg = 0;
    PutBoltText(ScaleX(320 + 3 * length), ScaleY(160), "████"_cp, 0, 0);
    state.Num_Reg = 1;
    PutBoltText(ScaleX(310 + 4 * length), ScaleY(160), text, 15, 0);
    const auto key = static_cast<unsigned char>(crt::ReadKey());
    if (key == 0) {
      const auto code = static_cast<unsigned char>(crt::ReadKey());
      if (code == crt::key::kF10) Exit_on_F10();
      // The number entries share the first help page.
      if (code == crt::key::kF1 && edition().help_on_f1) Help_Page(0);
      if (code == crt::key::kHome) {
        state.NumProc = 0;
        return;
      }
    } else if (key == crt::key::kBackspace) {
      if (!text.empty()) text.pop_back();
    } else if (key == crt::key::kEnter) {
      if (ToPageNumber(text)) {
        state.NumProc = 5;
        return;
      }
      text.clear();
    } else if (key == crt::key::kEsc) {
      state.NumProc = StepBack(4);
      return;
    } else if (length < kFieldChars) {
      text += static_cast<char>(key);
    }
  }
}

}  // namespace

void m4_tiv() {
  ClearWorkArea();
  state.KoorVx1 = ScaleX(150);
  state.KoorVy1 = ScaleY(87);
  state.KoorVx2 = ScaleX(490);
  state.KoorVy2 = ScaleY(200);
  DrawPanel(state.KoorVx1, state.KoorVy1, state.KoorVx2, state.KoorVy2, 4, OutBold, true, 9);
  state.Num_Reg = 0;
  DrawHint(12, 14);
  state.Num_Reg = 1;
  PutBoltText(ScaleX(320), ScaleY(100), "Задайте числом номеp"_cp, 14, 9);
  PutBoltText(ScaleX(320), ScaleY(118), "пеpвой нумеpуемой стpаницы"_cp, 14, 9);

  const int x1 = ScaleX(285), y1 = ScaleY(132), x2 = ScaleX(365), y2 = ScaleY(187);
  DrawIndicator(x1, y1, x2, y2, 3);
  {
    const KeepColourAndFill keep;
    graph::SetFillStyle(graph::SolidFill, graph::Black);
    graph::Bar(x1 + 18, y1 + 18, x2 - 18, y2 - 18);
  }

  if (edition().drawn_number_entry)
    ReadDrawnField();
  else
    ReadWithLineInput();

  graph::SetFillStyle(graph::SolidFill, graph::White);
  if (TwoColour()) state.Num_Reg = 1;
  DrawHint(kBand, kBand);
  state.Num_Reg = 0;
}

}  // namespace tiva
