// The student table: the group's students with their levels and
// computers, which the teacher changes cell by cell. A level is one
// character, a computer two (stored after a blank, as the group file
// holds it); filling the last row of a column goes on at the top of the
// other. Enter writes the group file back and runs the individual send,
// Esc leaves everything as it was; the output-mode menu comes next either
// way. The table's places, steps and bounds are screen pixels.

#include <span>
#include <string_view>

#include "console/console.h"
#include "console/entry_field.h"
#include "console/screens.h"
#include "console/table_entry.h"
#include "core/cp866.h"
#include "core/strings.h"
#include "gfx/graph.h"
#include "text/crt.h"
#include "text/keyboard.h"
#include "toolkit/bolt.h"
#include "toolkit/chooser/chooser.h"
#include "toolkit/design_space.h"
#include "toolkit/dialogs.h"
#include "toolkit/distribution/group_files.h"
#include "toolkit/key_wait.h"
#include "toolkit/panel.h"
#include "toolkit/rendering.h"
#include "toolkit/state.h"
#include "toolkit/window_close.h"

namespace tiva {
namespace {
using namespace rtl::literals;

constexpr std::string_view kTitle = "Задайте уровень сложности номер ПЭВМ"_cp;
struct HintPiece {
  int x;
  std::string_view text;
  unsigned letters;
};
constexpr HintPiece kHint[] = {
    {320, "              Enter  -                  Esc -                           "_cp, 12},
    {260, "рассылка"_cp, 14},
    {490, "возвpат в пpед. меню"_cp, 14},
};
constexpr std::string_view kHeader = "Ф. И. О. учащихся        Группа   Номер ПЭВМ     "_cp;

constexpr int kExecutorMenu = 13;
constexpr int kMostStudents = 20;
constexpr unsigned kPanel = 9;
constexpr int kRowStep = 16, kColumnStep = 47, kFirstNameY = 70, kNameX = 130;
constexpr int kEntryChars = 2;

// The frame of the cell at the cursor, in colour Blin.
void From_Formula1(word Blin) {
  const int colour = graph::GetColor();
  graph::SetColor(Blin);
  graph::Rectangle(state.CoordInCaseX - 9, state.CoordInCaseY - 3, state.CoordInCaseX + 22,
                   state.CoordInCaseY + 11);
  graph::SetColor(colour);
}

// The frame goes by being drawn in the panel's face colour, which the
// two-colour screens show black.
word PanelFace() {
  return TwoColour() ? graph::Black : kPanel;
}

void DrawTitleAndHint() {
  PutBoltText(ScaleX(320), ScaleY(12), kTitle, 14, 3);
  for (const HintPiece& piece : kHint)
    PutBoltText(ScaleX(piece.x), ScaleY(339), piece.text, piece.letters, 3);
}

void EraseTitleAndHint() {
  EraseBandLine(ScaleX(320), ScaleY(12), kTitle);
  for (const HintPiece& piece : kHint) EraseBandLine(ScaleX(piece.x), ScaleY(339), piece.text);
}

// The students' rows on the panel: the name, then the level and the
// computer in black cells. Names and the header are drawn like the
// panels' own texts, white on the two-colour screens' black face.
void DrawTable(std::span<const Scool_Ch> students, int CoordX15, int CoordY15) {
  DrawPanel(55, 25, 585, 325, 4, OutBold, true, kPanel);
  state.Num_Reg = 1;
  PutBoltText(ScaleX(320), ScaleY(53), kHeader, 14, kPanel);
  graph::SetFillStyle(graph::SolidFill, graph::Black);
  graph::SetTextJustify(graph::LeftText, graph::CenterText);
  const int X = CoordX15;
  int Y = CoordY15, y = kFirstNameY;
  for (const Scool_Ch& student : students) {
    PutBoltText(kNameX, y, student.Fio, 14, kPanel);
    graph::SetColor(graph::White);
    graph::Bar(X - 7, Y, X + 18, Y + 10);
    graph::OutTextXY(X, Y + 5, rtl::Copy(rtl::Str(student.Sloj), 1, 2));
    graph::Bar(X + 40, Y, X + 65, Y + 10);
    graph::OutTextXY(X + 40, Y + 5, student.PC_Scooler);
    Y += kRowStep;
    y += kRowStep;
  }
  state.Num_Reg = 0;
}

// The cells' key loop; its cursor is at (CoordInCaseX, CoordInCaseY).
class StudentTable {
 public:
  StudentTable(int rows, int CoordX15, int CoordY15) : Strok(rows) {
    graph::SetFillStyle(graph::SolidFill, graph::White);
    X = CoordX15 - 1;
    Y = CoordY15 + 1;
    state.st = " ";
    graph::SetTextJustify(graph::LeftText, graph::CenterText);
    From_Formula1(15);
    PutCursor(X, Y, 15);
  }

  // Reads keys until Enter (true: write and send) or Esc (false).
  bool run() {
    const ExitQuestionOnClose close_asks_to_exit;
    for (;;) {
      state.c = static_cast<char>(ReadConsoleKey());
      const auto c = static_cast<unsigned char>(state.c);
      if (c == crt::key::kEsc) return false;
      if (c == crt::key::kEnter) return true;
      if (c == 0) {
        act_on_extended_key(static_cast<unsigned char>(crt::ReadKey()));
        continue;
      }
      // A table without rows has no cell to type into.
      if (IsCellCharacter(c) && CurrPos < kEntryChars && Strok > 0)
        type(state.c);
      else
        PutCursor(X, Y, 15);
      if (Y + kRowStep > kRowStep * Strok + kFirstNameY) Y -= kRowStep;
    }
  }

 private:
  // A level is stored with its one character, a computer with its two;
  // the cursor then moves down, and from the last row to the top of the
  // other column.
  void type(const char& c) {
    PutCursor(X, Y, 0);
    PutChar(X + 8 * CurrPos, Y + 4, c, 15);
    state.st += c;
    ++CurrPos;
    Scool_Ch& student = state.Dif_Scooler[t];
    if (Reg == kLevelColumn && CurrPos == 1) {
      rtl::Delete(state.st, 1, 1);
      int code = 0;  // not a whole number: level 0
      rtl::Val(state.st, student.Sloj, code);
      next_row();
    } else if (Reg == kComputerColumn && CurrPos == 2) {
      student.PC_Scooler = state.st;
      next_row();
    }
    if (t == Strok + 1) {
      Y -= kRowStep * Strok;
      t = 1;
      if (Reg == kLevelColumn) {
        X += kColumnStep;
        Reg = kComputerColumn;
      } else {
        X -= kColumnStep;
        Reg = kLevelColumn;
      }
    }
    From_Formula1(15);
    PutCursor(X, Y, 15);
  }

  void next_row() {
    ++t;
    state.st = " ";
    From_Formula1(PanelFace());
    CurrPos = 0;
    Y += kRowStep;
  }

  // The arrows hide the frame and the cursor, move unless the move is
  // refused, and show both again. Up and Down keep a half-typed computer
  // number for the row moved to. A change of column drops it: the level
  // column would take no further character while it is pending. Down is
  // also refused past the last row, which the pixel bound allows on a
  // screen of fewer lines. Up is refused only on the first row, Right and
  // Left only where there is no column to go to: the pixel bounds say the
  // same on the 640-pixel screens of 350 lines, but would keep the cursor
  // off the first row of the 200-line screen, whose rows lie higher, and
  // off the computers of the 720-pixel screen, whose cells lie further
  // right.
  void act_on_extended_key(unsigned char code) {
    if (code == crt::key::kF10) {
      AskExitFromTable();
      return;
    }
    if (code != crt::key::kUp && code != crt::key::kDown && code != crt::key::kRight &&
        code != crt::key::kLeft)
      return;
    From_Formula1(PanelFace());
    PutCursor(X, Y, 0);
    const int column = Reg;
    switch (code) {
      case crt::key::kUp:
        if (t > 1) {
          Y -= kRowStep;
          --t;
        }
        break;
      case crt::key::kDown:
        if (Y + 2 * kRowStep <= kRowStep * Strok + kFirstNameY && t < Strok) {
          Y += kRowStep;
          ++t;
        }
        break;
      case crt::key::kRight:
        if (Reg == kLevelColumn) {
          X += kColumnStep;
          Reg = kComputerColumn;
        }
        break;
      default:  // Left
        if (Reg == kComputerColumn) {
          X -= kColumnStep;
          Reg = kLevelColumn;
        }
        break;
    }
    if (Reg != column) {
      CurrPos = 0;
      state.st = " ";
    }
    From_Formula1(15);
    PutCursor(X, Y, 15);
  }

  static constexpr int kLevelColumn = 1, kComputerColumn = 2;
  const int Strok;  // the rows of the table
  int16& X = state.CoordInCaseX;
  int16& Y = state.CoordInCaseY;
  int CurrPos = 0;         // characters typed into the current cell
  int t = 1;               // the row of the cursor
  int Reg = kLevelColumn;  // the column of the cursor
};

// The edited table as the group file, then the individual send with it.
void WriteAndSend(int rows) {
  const std::span<const Scool_Ch> students(&state.Dif_Scooler[1], rows);
  if (WriteGroupFile(state.Ima_File, students) != 0) {
    Stop(("Файл "_cp + state.Ima_File).append(" не записан"_cp));
    return;
  }
  m18_tiv();
}

}  // namespace

void m19_tiv() {
  ClearWorkArea();
  state.fio = rtl::Str(state.Num_of_Group);
  state.Ima_File = "a" + state.fio + ".dif";
  const GroupFile group = ReadGroupFile(state.Ima_File);
  if (group.status != FileRead::kRead || group.students.size() > kMostStudents) {
    if (group.status == FileRead::kMissing)
      Stop(kNoGroupFile);
    else if (group.status == FileRead::kBad)
      Stop(BadLevelMessage(state.Ima_File, group.bad_line));
    else
      Stop(state.Ima_File + ": больше 20 учащихся"_cp);
    state.NumProc = kExecutorMenu;
    return;
  }

  DrawTitleAndHint();
  state.TT = 1;
  for (int k = 1; k <= 24; ++k) state.Number_PC[k] = "  ";
  const int rows = static_cast<int>(group.students.size());
  for (int i = 1; i <= rows; ++i) state.Dif_Scooler[i] = group.students[i - 1];
  const int CoordX15 = ScaleX(360), CoordY15 = ScaleY(65);
  state.CoordInCaseX = CoordX15;
  state.CoordInCaseY = CoordY15;
  DrawTable(group.students, CoordX15, CoordY15);

  if (StudentTable(rows, CoordX15, CoordY15).run()) WriteAndSend(rows);

  state.NumProc = 3;
  SetWorkAreaFill();
  graph::SetTextJustify(graph::CenterText, graph::CenterText);
  EraseTitleAndHint();
}

}  // namespace tiva
