// The computer-number screen: beside each of the topic's 24 problems the
// teacher types the computer that is to get it, two characters (digits, a
// semicolon or blanks; two blanks for none). The cursor walks down the
// first column, then the second, then back to the first; the arrow keys
// move it without losing a half-typed entry. Enter sends every computer
// its problems, Esc sends nothing; either way the output-mode menu comes
// next. The cells' steps are screen pixels, shrunk in proportion on a
// screen of fewer than 350 lines so that its twelve rows stand beside the
// twelve buttons of a column.
// The screen sets the next one itself, below; the menus' transitions are
// the chooser's table in toolkit/chooser/transitions.cpp.

#include <string_view>

#include "console/caption_list.h"
#include "console/console.h"
#include "console/entry_field.h"
#include "console/screens.h"
#include "console/table_entry.h"
#include "core/cp866.h"
#include "core/strings.h"
#include "gfx/graph.h"
#include "text/crt.h"
#include "text/keyboard.h"
#include "toolkit/chooser/chooser.h"
#include "toolkit/design_space.h"
#include "toolkit/dialogs.h"
#include "toolkit/distribution/per_problem_send.h"
#include "toolkit/edition.h"
#include "toolkit/help/help_page.h"
#include "toolkit/key_wait.h"
#include "toolkit/state.h"
#include "toolkit/window_close.h"

namespace tiva {
namespace {
using namespace rtl::literals;

constexpr std::string_view kTitle = "Задайте номер компьютера"_cp;
constexpr std::string_view kHint = "Enter-рассылка  Esc-возврат в пред.меню"_cp;

constexpr int kProblems = 24, kPerColumn = 12;
constexpr int kColumnStep = 47, kBoxColumnStep = 46;
constexpr int kEntryChars = 2;

// The pitch of the entries, the buttons' pitch: 22 pixels on 350 lines.
int RowStep() {
  return ScaleFixedY(22);
}
// From a column's top entry to its bottom entry.
int ColumnHeight() {
  return RowStep() * (kPerColumn - 1);
}
// The top of the first entry's cell, design y 45 on 350 lines. The
// entries' letters stand 5 pixels lower, in the middle of the buttons'
// line (design y 50, the first button spanning 40 to 60); the letters keep
// their 8 lines on a screen of fewer lines, so the cell moves up with them.
int FirstCellY() {
  return ScaleY(50) - 5;
}

// The problem names again, and every entry and mark cleared: the
// assignment typed here replaces the marks of the problem menu; false, the
// reason shown, when the names cannot be read.
bool ReadProblemNames() {
  dos::TextFile& f0 = files.f0;
  if (!OpenProblemNames(f0)) return false;
  for (int k = 1; k <= kProblems; ++k) {
    state.NameOfArrow[k] = f0.read_line(30);
    state.z0[k] = 0;
    state.Number_PC[k] = "  ";
  }
  f0.close();
  return true;
}

// The black boxes of the entries, right of the first column of problems
// and left of the second.
void DrawNumberBoxes(int CoordX15, int CoordY15) {
  graph::SetFillStyle(graph::SolidFill, graph::Black);
  graph::SetTextJustify(graph::LeftText, graph::CenterText);
  graph::SetColor(graph::White);
  int X = CoordX15, Y = CoordY15;
  for (int k = 1; k <= kProblems; ++k) {
    graph::Bar(X - 6, Y - 3, X + 19, Y + 13);
    graph::OutTextXY(X, Y + 5, state.Number_PC[k]);
    Y += RowStep();
    if (k == kPerColumn) {
      Y = CoordY15;
      X = CoordX15 + kBoxColumnStep;
    }
  }
}

// The entries' key loop; its cursor is at (CoordInCaseX, CoordInCaseY).
class NumberTable {
 public:
  explicit NumberTable(int CoordX15, int CoordY15) {
    X = CoordX15 - 1;
    Y = CoordY15 + 1;
    state.st = " ";
    graph::SetTextJustify(graph::LeftText, graph::CenterText);
    PutCursor(X, Y, 15);
  }

  // Reads keys until Enter (true: send) or Esc (false).
  bool run() {
    const ExitQuestionOnClose close_asks_to_exit;
    for (;;) {
      state.c = static_cast<char>(ReadConsoleKey());
      const auto c = static_cast<unsigned char>(state.c);
      if (c == crt::key::kEsc) return false;
      if (c == crt::key::kEnter) return true;
      if (c == 0)
        act_on_extended_key(static_cast<unsigned char>(crt::ReadKey()));
      else if (IsCellCharacter(c) && CurrPos < kEntryChars)
        type(state.c);
    }
  }

 private:
  // The character goes into the entry; a full entry is stored and the
  // cursor moves to the next one, from the bottom of the first column to
  // the top of the second and from the end back to the start.
  void type(const char& c) {
    PutCursor(X + 8 * CurrPos, Y, 0);
    PutChar(X + 8 * CurrPos, Y + 4, c, 15);
    state.st += c;
    ++CurrPos;
    if (CurrPos == kEntryChars) {
      rtl::Delete(state.st, 1, 1);
      state.Number_PC[t] = state.st;
      ++t;
      state.st = " ";
      CurrPos = 0;
      if (t == kPerColumn + 1) {
        Y -= ColumnHeight();
        X += kColumnStep;
      } else if (t == kProblems + 1) {
        Y -= ColumnHeight();
        X -= kColumnStep;
        t = 1;
      } else {
        Y += RowStep();
      }
    }
    PutCursor(X + 8 * CurrPos, Y, 15);
  }

  // The arrows take the cursor along and keep a half-typed entry for the
  // entry they move to. Down is refused on a column's bottom entry, Up on
  // its top entry, Right and Left where there is no column to go to. On
  // the 640-pixel screens of 350 lines these are the places where the
  // cursor meets the pixel bounds 23, 315, 289 and 340; counted in
  // entries, the bounds hold on every screen, also where the rows are
  // closer and the columns further apart.
  void act_on_extended_key(unsigned char code) {
    const bool top_row = t == 1 || t == kPerColumn + 1;
    const bool bottom_row = t == kPerColumn || t == kProblems;
    const bool first_column = t <= kPerColumn;
    switch (code) {
      case crt::key::kF10:
        AskExitFromTable();
        break;
      case crt::key::kF1:
        // The help page draws centred text; the table's cells are drawn
        // from their left edge.
        if (!edition().help_on_f1) break;
        graph::SetTextJustify(graph::CenterText, graph::CenterText);
        Help_Page(0);
        graph::SetTextJustify(graph::LeftText, graph::CenterText);
        break;
      case crt::key::kUp:
        PutCursor(X, Y, 0);
        if (!top_row) {
          Y -= RowStep();
          --t;
        }
        PutCursor(X, Y, 15);
        break;
      case crt::key::kDown:
        PutCursor(X, Y, 0);
        if (!bottom_row) {
          Y += RowStep();
          ++t;
        }
        PutCursor(X, Y, 15);
        break;
      case crt::key::kRight:
        PutCursor(X, Y, 0);
        if (first_column) {
          X += kColumnStep;
          t += kPerColumn;
        }
        PutCursor(X, Y, 15);
        break;
      case crt::key::kLeft:
        PutCursor(X, Y, 0);
        if (!first_column) {
          X -= kColumnStep;
          t -= kPerColumn;
        }
        PutCursor(X, Y, 15);
        break;
      default:
        break;
    }
  }

  int16& X = state.CoordInCaseX;
  int16& Y = state.CoordInCaseY;
  int CurrPos = 0;  // characters typed into the current entry
  int t = 1;        // the problem whose entry the cursor is on
};

void EndScreen() {
  state.NumProc = kOutputModeScreen;
  SetWorkAreaFill();
  graph::SetTextJustify(graph::CenterText, graph::CenterText);
  EraseBandLine(ScreenCentreX(), TitleLineY(), kTitle);
  EraseBandLine(ScreenCentreX(), HintLineY(), kHint);
}

}  // namespace

void m15_tiv() {
  ClearWorkArea();
  if (!ReadProblemNames()) {
    state.NumProc = kTopicsScreen;
    return;
  }
  Menu(kTitle, kHint, 40, 280, 40, 60, 22, kProblems, 180, 50);
  const int CoordX15 = ScaleX(290), CoordY15 = FirstCellY();
  DrawNumberBoxes(CoordX15, CoordY15);
  graph::SetFillStyle(graph::SolidFill, graph::White);
  if (NumberTable(CoordX15, CoordY15).run()) SendByComputerNumbers();
  EndScreen();
}

}  // namespace tiva
