#include "console/number_entry.h"

#include <algorithm>
#include <string>

#include "console/console.h"
#include "console/entry_field.h"
#include "core/cp866.h"
#include "gfx/graph.h"
#include "text/console_io.h"
#include "text/crt.h"
#include "text/keyboard.h"
#include "text/text_screen.h"
#include "toolkit/bolt.h"
#include "toolkit/design_space.h"
#include "toolkit/dialogs.h"
#include "toolkit/edition.h"
#include "toolkit/help/help_page.h"
#include "toolkit/panel.h"
#include "toolkit/rendering.h"
#include "toolkit/state.h"
#include "toolkit/window_close.h"

namespace tiva {
namespace {
using namespace rtl::literals;

constexpr unsigned kBand = 3;
constexpr std::string_view kHintKey = "Enter -                        "_cp;
constexpr std::string_view kHintWords = "пеpеход в след. меню"_cp;
constexpr int kFieldChars = 3;
// The built-in edition's field: the text cells from column 40 that lie
// inside the black field on every adapter, and the longest line it takes,
// as the text console's line input.
constexpr int kFieldColumn = 40;
constexpr std::size_t kFieldCells = 4;
constexpr std::size_t kMostTyped = 127;
// The black field, design y 132..187 less the indicator round it.
constexpr int kFieldTop = 132, kFieldBottom = 187;

// The height of a text cell on the graphics screen.
int CellHeight() {
  return (graph::GetMaxY() + 1) / crt::kRows;
}

// The text row whose cells hold the middle of the field: row 12 on the
// 350- and the 200-line screen, row 13 on the Hercules screen, whose
// 13-line cells put row 12 at the top of the field.
int FieldRow() {
  const int middle = (ScaleY(kFieldTop) + ScaleY(kFieldBottom)) / 2;
  return middle / CellHeight() + 1;
}

void DrawHint(unsigned key_letters, unsigned word_letters) {
  PutBoltText(ScaleX(320), HintLineY(), kHintKey, key_letters, kBand);
  PutBoltText(ScaleX(336), HintLineY(), kHintWords, word_letters, kBand);
}

// The line typed so far in the field's cells: its last kFieldCells
// characters, blanks after them, so that a long line scrolls inside the
// field and never runs over the box's frame and the panel.
void ShowInField(std::string_view line) {
  const std::string_view tail = line.substr(line.size() - std::min(line.size(), kFieldCells));
  crt::GotoXY(kFieldColumn, FieldRow());
  crt::Write(std::string(tail) + std::string(kFieldCells - tail.size(), ' '));
}

// A line typed into the field as the text console's line input reads one:
// characters are added, Backspace takes the last one back, Enter ends it;
// extended and other control keys do nothing.
std::string ReadFieldLine() {
  std::string line;
  for (;;) {
    ShowInField(line);
    const auto key = static_cast<unsigned char>(crt::ReadKey());
    if (key == 0) {
      crt::ReadKey();
    } else if (key == crt::key::kEnter) {
      return line;
    } else if (key == crt::key::kBackspace) {
      if (!line.empty()) line.pop_back();
    } else if (key >= ' ' && line.size() < kMostTyped) {
      line += static_cast<char>(key);
    }
  }
}

// The cursor line under the field's first text cell, where the line is
// typed: (312, 160) on the 350-line screen, whose cells are 14 lines high.
// Scaled as a design point it lay on the box's frame of the 200-line
// screen, where nobody could see it.
int CursorY() {
  return FieldRow() * CellHeight() - 8;
}

EntryEnd ReadLineInField(const NumberEntry& entry) {
  PutCursor(ScaleX(312), CursorY(), 15);
  crt::TextColor(15);
  state.JustIO = true;
  // A refused line is blanked out of the field as the next one starts, or
  // what is typed next would read together with what is left of it.
  while (!entry.take_line(ReadFieldLine())) {
  }
  state.JustIO = false;
  return EntryEnd::kNumber;
}

// The typed text, at most three characters, drawn with its left edge at
// design x 310.
EntryEnd ReadDrawnField(const NumberEntry& entry) {
  const ExitQuestionOnClose close_asks_to_exit;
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
      if (code == crt::key::kHome) return EntryEnd::kHome;
    } else if (key == crt::key::kBackspace) {
      if (!text.empty()) text.pop_back();
    } else if (key == crt::key::kEnter) {
      if (entry.take_field(text)) return EntryEnd::kNumber;
      text.clear();
    } else if (key == crt::key::kEsc) {
      return EntryEnd::kEsc;
    } else if (length < kFieldChars) {
      text += static_cast<char>(key);
    }
  }
}

}  // namespace

EntryEnd RunNumberEntry(const NumberEntry& entry) {
  ClearWorkArea();
  state.KoorVx1 = ScaleX(150);
  state.KoorVy1 = ScaleY(87);
  state.KoorVx2 = ScaleX(490);
  state.KoorVy2 = ScaleY(200);
  DrawPanel(state.KoorVx1, state.KoorVy1, state.KoorVx2, state.KoorVy2, 4, OutBold, true, 9);
  state.Num_Reg = 0;
  DrawHint(12, 14);
  state.Num_Reg = 1;
  PutBoltText(ScaleX(320), ScaleY(100), entry.line1, 14, 9);
  PutBoltText(ScaleX(320), ScaleY(118), entry.line2, 14, 9);

  const int x1 = ScaleX(285), y1 = ScaleY(kFieldTop), x2 = ScaleX(365), y2 = ScaleY(kFieldBottom);
  DrawIndicator(x1, y1, x2, y2, 3);
  {
    const KeepColourAndFill keep;
    graph::SetFillStyle(graph::SolidFill, graph::Black);
    graph::Bar(x1 + 18, y1 + 18, x2 - 18, y2 - 18);
  }

  const EntryEnd end =
      edition().drawn_number_entry ? ReadDrawnField(entry) : ReadLineInField(entry);

  SetWorkAreaFill();
  if (TwoColour()) state.Num_Reg = 1;
  DrawHint(kBand, kBand);
  state.Num_Reg = 0;
  return end;
}

}  // namespace tiva
