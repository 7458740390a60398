// The student table: the group's students with their levels and
// computers, which the teacher changes cell by cell. A level is one
// character, a computer two (stored after a blank, as the group file
// holds it); filling the last row of a column goes on at the top of the
// other. Enter writes the group file back and runs the individual send,
// Esc leaves everything as it was; the output-mode menu comes next either
// way. The table's places and steps are screen pixels of the 350-line
// screen; a screen of fewer lines shrinks them in proportion (TableRows),
// and the wider Hercules screen moves them with its middle (CentreFixedX).
// The panel holds 16 rows on 350 lines, fewer on 200; a longer group
// scrolls by rows, so that the cursor's row is always in view.
// The screen sets the next one itself, below; the menus' transitions are
// the chooser's table in toolkit/chooser/transitions.cpp.

#include <algorithm>
#include <span>
#include <string>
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

constexpr int kMostStudents = 20;
constexpr unsigned kPanel = 9;
constexpr int kPanelTop = 25, kPanelBottom = 325, kPanelBevel = 4;
constexpr int kColumnStep = 47, kNameX = 130;
constexpr int kEntryChars = 2;
// A row's cells are black bars of 11 lines; the letters stand from the
// bar's second line, the cursor's line below them.
constexpr int kCellLines = 11, kLetterLines = 8;

// The rows' places on the screen in use. On 350 lines the first row's
// cells stand at y 65, the rows 16 apart, and the cell frame 3 lines
// above the letters and below the cursor. A screen of fewer lines scales
// the three, but keeps rows far enough apart that the frame of one row
// leaves a free line before the letters of the next.
struct TableRows {
  int first_y;    // the top of the first shown row's cells, CoordY15
  int step;       // from a row to the next
  int frame_gap;  // from the letters' top up, and from the cursor down, to the frame
  int shown;      // the rows the panel holds

  static TableRows OnThisScreen() {
    TableRows rows{};
    rows.first_y = ScaleY(65);
    rows.frame_gap = ScaleFixedY(3);
    // The letters, the cursor's line, the frame's distance below them and
    // a free line over the next row's letters.
    rows.step = std::max(ScaleFixedY(16), kLetterLines + 1 + rows.frame_gap + 1);
    const int face_bottom = ScaleFixedY(kPanelBottom) - kPanelBevel;
    while (rows.shown < kMostStudents && rows.frame_bottom(rows.shown) < face_bottom) ++rows.shown;
    return rows;
  }
  // The top of the cells of the row shown at place k from the top, 0 first.
  int cells_y(int k) const { return first_y + step * k; }
  // The lowest line of that row's cell frame.
  int frame_bottom(int k) const { return cells_y(k) + 1 + kLetterLines + frame_gap; }
};

// The frame of the cell at the cursor, in colour Blin.
void From_Formula1(word Blin, const TableRows& rows) {
  const int colour = graph::GetColor();
  graph::SetColor(Blin);
  graph::Rectangle(state.CoordInCaseX - 9, state.CoordInCaseY - rows.frame_gap,
                   state.CoordInCaseX + 22, state.CoordInCaseY + kLetterLines + rows.frame_gap);
  graph::SetColor(colour);
}

// The frame goes by being drawn in the panel's face colour, which the
// two-colour screens show black.
word PanelFace() {
  return TwoColour() ? graph::Black : kPanel;
}

void DrawTitleAndHint() {
  PutBoltText(ScaleX(320), TitleLineY(), kTitle, 14, 3);
  for (const HintPiece& piece : kHint)
    PutBoltText(ScaleX(piece.x), HintLineY(), piece.text, piece.letters, 3);
}

void EraseTitleAndHint() {
  EraseBandLine(ScaleX(320), TitleLineY(), kTitle);
  for (const HintPiece& piece : kHint) EraseBandLine(ScaleX(piece.x), HintLineY(), piece.text);
}

// The panel and its column header.
void DrawPanelAndHeader() {
  DrawPanel(CentreFixedX(55), ScaleFixedY(kPanelTop), CentreFixedX(585), ScaleFixedY(kPanelBottom),
            kPanelBevel, OutBold, true, kPanel);
  state.Num_Reg = 1;
  PutBoltText(ScaleX(320), ScaleY(53), kHeader, 14, kPanel);
  state.Num_Reg = 0;
}

// A computer as its cell shows it: the cell's blank, then the text
// between its blanks, as much of it as the two places hold. The group
// file may hold blanks around the digits (" 05 ", "  05") or a text that
// is no number, to be mended here; either would otherwise run out of the
// cell and stay on the panel when the rows scroll.
std::string ShownComputer(std::string_view text) {
  return std::string(" ").append(ComputerWithoutBlanks(text).substr(0, kEntryChars));
}

// The students first .. first + shown − 1 on the panel: the name, then the
// level and the computer in black cells. Names are drawn like the panels'
// own texts, white on the two-colour screens' black face. Leaves the fill
// black, the text left-aligned and the colour white after a row.
void DrawRows(std::span<const Scool_Ch> students, int first, const TableRows& rows, int CoordX15) {
  state.Num_Reg = 1;
  graph::SetFillStyle(graph::SolidFill, graph::Black);
  graph::SetTextJustify(graph::LeftText, graph::CenterText);
  const int X = CoordX15;
  const int last = std::min(first + rows.shown, static_cast<int>(students.size()) + 1);
  for (int i = first; i < last; ++i) {
    const Scool_Ch& student = students[i - 1];
    const int Y = rows.cells_y(i - first);
    PutBoltText(CentreFixedX(kNameX), Y + 5, student.Fio, 14, kPanel);
    graph::SetColor(graph::White);
    graph::Bar(X - 7, Y, X + 18, Y + kCellLines - 1);
    graph::OutTextXY(X, Y + 5, rtl::Copy(rtl::Str(student.Sloj), 1, 2));
    graph::Bar(X + 40, Y, X + 65, Y + kCellLines - 1);
    graph::OutTextXY(X + 40, Y + 5, ShownComputer(student.PC_Scooler));
  }
  state.Num_Reg = 0;
}

// The cells' key loop; its cursor is at (CoordInCaseX, CoordInCaseY), in
// row t of the group and shown at place t − first of the panel.
class StudentTable {
 public:
  StudentTable(std::span<const Scool_Ch> students, const TableRows& rows, int CoordX15)
      : students_(students),
        rows_(rows),
        Strok(static_cast<int>(students.size())),
        CoordX15_(CoordX15) {
    graph::SetFillStyle(graph::SolidFill, graph::White);
    state.st = " ";
    graph::SetTextJustify(graph::LeftText, graph::CenterText);
    place();
    show();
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
    }
  }

 private:
  // A level is stored with its one character, a computer with its two;
  // the cursor then moves down, and from the last row to the top of the
  // other column.
  void type(const char& c) {
    hide_cursor();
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
      t = 1;
      Reg = Reg == kLevelColumn ? kComputerColumn : kLevelColumn;
    }
    place();
    show();
  }

  void next_row() {
    From_Formula1(PanelFace(), rows_);
    ++t;
    state.st = " ";
    CurrPos = 0;
  }

  // The arrows hide the frame and the cursor, move unless the move is
  // refused, and show both again. Up and Down keep a half-typed computer
  // number for the row moved to. A change of column drops it: the level
  // column would take no further character while it is pending. Up is
  // refused on the first row, Down on the last, Right and Left where there
  // is no column to go to. On the 640-pixel screens of 350 lines these are
  // the places where the cursor meets the pixel bounds 40, 16 × Strok + 70,
  // 410 and 359; counted in rows and columns the bounds hold on every
  // screen, also where the rows lie higher and the cells further right,
  // and on rows scrolled into view.
  void act_on_extended_key(unsigned char code) {
    if (code == crt::key::kF10) {
      AskExitFromTable();
      return;
    }
    if (code != crt::key::kUp && code != crt::key::kDown && code != crt::key::kRight &&
        code != crt::key::kLeft)
      return;
    From_Formula1(PanelFace(), rows_);
    hide_cursor();
    const int column = Reg;
    switch (code) {
      case crt::key::kUp:
        if (t > 1) --t;
        break;
      case crt::key::kDown:
        if (t < Strok) ++t;
        break;
      case crt::key::kRight:
        Reg = kComputerColumn;
        break;
      default:  // Left
        Reg = kLevelColumn;
        break;
    }
    if (Reg != column) {
      CurrPos = 0;
      state.st = " ";
    }
    place();
    show();
  }

  // The cursor's cell on the screen; the rows scroll first when row t is
  // not in view: by one row when the cursor steps off the panel's last or
  // first row, to the top when typing goes on at row 1.
  void place() {
    int top = first;
    if (t < top) top = t;
    if (t >= top + rows_.shown) top = t - rows_.shown + 1;
    if (top != first) {
      first = top;
      scroll();
    }
    X = CoordX15_ - 1 + (Reg == kComputerColumn ? kColumnStep : 0);
    Y = rows_.cells_y(t - first) + 1;
  }

  // The shown rows drawn again over the panel's face, from the names to
  // the frame of the computer cells.
  void scroll() const {
    const KeepColourAndFill keep;
    graph::SetFillStyle(graph::SolidFill, PanelFace());
    const int frame_right = CoordX15_ - 1 + kColumnStep + 22;
    graph::Bar(CentreFixedX(kNameX), rows_.cells_y(0) + 1 - rows_.frame_gap, frame_right,
               rows_.frame_bottom(rows_.shown - 1));
    DrawRows(students_, first, rows_, CoordX15_);
  }

  void show() const {
    From_Formula1(15, rows_);
    PutCursor(X, Y, 15);
  }

  // The cursor drawn in black, the colour of the cell it lies in; on a
  // table without rows it lies on the panel's face and goes in its colour.
  void hide_cursor() const { PutCursor(X, Y, Strok > 0 ? graph::Black : PanelFace()); }

  static constexpr int kLevelColumn = 1, kComputerColumn = 2;
  const std::span<const Scool_Ch> students_;
  const TableRows rows_;
  const int Strok;  // the rows of the table
  const int CoordX15_;
  int16& X = state.CoordInCaseX;
  int16& Y = state.CoordInCaseY;
  int CurrPos = 0;         // characters typed into the current cell
  int t = 1;               // the row of the cursor
  int Reg = kLevelColumn;  // the column of the cursor
  int first = 1;           // the row shown at the top of the panel
};

// The edited table as the group file, then the individual send with it.
void WriteAndSend(std::span<const Scool_Ch> students, dos::TextEncoding encoding) {
  if (WriteGroupFile(state.Ima_File, students, encoding) != 0) {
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
    else if (group.status == FileRead::kRefused)
      Stop(group.refused);
    else
      Stop(state.Ima_File + ": больше 20 учащихся"_cp);
    state.NumProc = kExecutorScreen;
    return;
  }

  DrawTitleAndHint();
  state.TT = 1;
  for (int k = 1; k <= 24; ++k) state.Number_PC[k] = "  ";
  const int rows = static_cast<int>(group.students.size());
  for (int i = 1; i <= rows; ++i) state.Dif_Scooler[i] = group.students[i - 1];
  const std::span<const Scool_Ch> students(&state.Dif_Scooler[1], rows);
  const TableRows layout = TableRows::OnThisScreen();
  const int CoordX15 = ScaleX(360);
  DrawPanelAndHeader();
  DrawRows(students, 1, layout, CoordX15);

  if (StudentTable(students, layout, CoordX15).run()) WriteAndSend(students, group.encoding);

  state.NumProc = kOutputModeScreen;
  SetWorkAreaFill();
  graph::SetTextJustify(graph::CenterText, graph::CenterText);
  EraseTitleAndHint();
}

}  // namespace tiva
