/*
 * Lets the user mark decks on a grid with the keyboard and records them in the caller's field.
 * Instructions on the text screen come first, then the graphics screen, where keys update the
 * editor's cells and the affected squares are repainted. A cell's state says how its square is
 * drawn, cursor included, while the field holds only deck or no deck. The space key flips both
 * together; cursor keys change just the drawn state.
 */
#include "fleet_editor.h"

#include <cstdint>
#include <string_view>

#include "core/cp866.h"
#include "core/runtime_error.h"
#include "gfx/graph.h"
#include "text/console_io.h"
#include "text/crt.h"
#include "text/keyboard.h"

namespace fleet_count {
namespace {

using namespace rtl::literals;

// Cell states.
constexpr std::int16_t kEmpty = 0, kDeck = 1, kCursorOnEmpty = 2, kCursorOnDeck = 3;

struct Cell {
  std::int16_t x = 0;
  std::int16_t y = 0;
  std::int16_t state = kEmpty;
};

struct Editor {
  std::int16_t cursor_row = 1;
  std::int16_t cursor_column = 1;
  std::int16_t cell_size = 40;
  FieldOf<Cell> cells;  // [column][row]

  Cell& cursor() { return cells[cursor_column][cursor_row]; }
};

// The instructions, an empty text standing for an empty line.
void ShowInstructions() {
  // Colours are set before ClrScr because it fills the screen with the current background;
  // resetting them at the end lets the next ClrScr blank to black.
  crt::TextBackground(1);
  crt::TextColor(15);
  crt::ClrScr();
  for (std::string_view line :
       {"                  Редактор для задания расположения кораблей"_cp, ""_cp,
        "Нажмите Enter, когда закончите читать этот текст."_cp, ""_cp,
        "Далее идет инструкция по редактору:"_cp, ""_cp,
        "           Передвигайте курсор (клетка с красным контуром)"_cp,
        "           с помощью \"ArrowKeys\"."_cp, ""_cp,
        "           Если хотите выбрать положение палуб корабля (или отменить) "_cp,
        "           (или отменить предыдущие), нажмите пробел. "_cp, ""_cp,
        "           Для завершения работы с редактором нажмите клавишу Enter. "_cp, ""_cp,
        "           Не забудьте строго соблюдать правила размещения кораблей. "_cp, ""_cp, ""_cp})
    crt::WriteLn(line);
  crt::TextColor(7);
  crt::TextBackground(0);
}

// Blocks for 5 × 5 tones of 200 ms, 5 seconds in all.
void PlaySignal() {
  for (int repeat = 0; repeat < 5; ++repeat)
    for (unsigned hz : {250u, 150u, 200u, 100u, 300u}) {
      crt::Sound(hz);
      crt::Delay(200);
    }
  crt::NoSound();
}

void StartGraphics() {
  int driver = graph::Detect, mode = 0;
  graph::InitGraph(driver, mode, "");
  if (graph::GraphResult() != graph::grOk) rtl::Halt(1);
}

void DrawCell(const Cell& cell, int size) {
  // The far corner is inclusive: with size 40, a cell at x = 80 ends at 119 and its neighbour
  // starts at 120.
  const int x2 = cell.x + size - 1, y2 = cell.y + size - 1;
  // Blacks out the square first, since the empty states draw only an outline and an earlier fill
  // would stay inside it.
  graph::SetFillStyle(graph::SolidFill, graph::Black);
  graph::Bar(cell.x, cell.y, x2, y2);
  switch (cell.state) {
    case kEmpty:
      graph::SetColor(graph::White);
      graph::Rectangle(cell.x, cell.y, x2, y2);
      break;
    case kDeck:
      graph::SetFillStyle(graph::SolidFill, graph::Green);
      graph::Bar(cell.x, cell.y, x2, y2);
      break;
    case kCursorOnEmpty:
      graph::SetColor(graph::Red);
      graph::Rectangle(cell.x, cell.y, x2, y2);
      break;
    case kCursorOnDeck:
      graph::SetFillStyle(graph::SolidFill, graph::Red);
      graph::Bar(cell.x, cell.y, x2, y2);
      break;
  }
}

void DrawGrid(Editor& editor) {
  for (int column = 1; column <= kFieldSize; ++column)
    for (int row = 1; row <= kFieldSize; ++row) {
      Cell& cell = editor.cells[column][row];
      cell.state = kEmpty;
      cell.x = static_cast<std::int16_t>((column - 1) * editor.cell_size);
      cell.y = static_cast<std::int16_t>((row - 1) * editor.cell_size);
      DrawCell(cell, editor.cell_size);
    }
}

std::int16_t WithoutCursor(std::int16_t state) {
  return state == kCursorOnEmpty ? kEmpty : state == kCursorOnDeck ? kDeck : state;
}
std::int16_t WithCursor(std::int16_t state) {
  return state == kEmpty ? kCursorOnEmpty : state == kDeck ? kCursorOnDeck : state;
}
// Flips the deck but keeps the cursor, 2 to 3 and back; states without the cursor pass unchanged.
std::int16_t Toggled(std::int16_t state) {
  return state == kCursorOnEmpty ? kCursorOnDeck : state == kCursorOnDeck ? kCursorOnEmpty : state;
}

// Moves the cursor one square unless it stands at that edge of the grid.
void MoveCursor(Editor& editor, unsigned char key) {
  // Takes the cursor off and repaints the old square now, as EditGrid repaints only the square the
  // cursor ends on. At an edge both are the same square, whose state goes from 2 to 0 and back to
  // 2.
  editor.cursor().state = WithoutCursor(editor.cursor().state);
  DrawCell(editor.cursor(), editor.cell_size);
  if (key == crt::key::kUp && editor.cursor_row > 1) --editor.cursor_row;
  if (key == crt::key::kDown && editor.cursor_row < kFieldSize) ++editor.cursor_row;
  if (key == crt::key::kLeft && editor.cursor_column > 1) --editor.cursor_column;
  if (key == crt::key::kRight && editor.cursor_column < kFieldSize) ++editor.cursor_column;
  editor.cursor().state = WithCursor(editor.cursor().state);
}

// Keys are read a byte at a time: an arrow key is a 0, which changes
// nothing, and then its code; letters with the same codes (H, P, K, M)
// move the cursor as well.
void EditGrid(Editor& editor, Field& field) {
  unsigned char key;
  do {
    key = static_cast<unsigned char>(crt::ReadKey());
    switch (key) {
      case crt::key::kSpace:
        editor.cursor().state = Toggled(editor.cursor().state);
        // Flipped rather than set from the cell's state, so the field must come in without decks
        // to agree with the empty grid.
        field[editor.cursor_column][editor.cursor_row] =
            !field[editor.cursor_column][editor.cursor_row];
        break;
      case crt::key::kUp:
      case crt::key::kDown:
      case crt::key::kLeft:
      case crt::key::kRight:
        MoveCursor(editor, key);
        break;
    }
    // Runs after every key, including Enter and the 0 before an arrow code, and is what paints the
    // square just entered.
    DrawCell(editor.cursor(), editor.cell_size);
  } while (key != crt::key::kEnter);
}

}  // namespace

void RunEditor(Field& field) {
  ShowInstructions();
  PlaySignal();
  crt::ReadLn();
  crt::ClrScr();

  StartGraphics();
  Editor editor;
  // Gives the cells their positions and resets them to empty, so it must run before the cursor's
  // state is set.
  DrawGrid(editor);
  // The cursor shows from the first key on.
  editor.cursor().state = kCursorOnEmpty;
  EditGrid(editor, field);
  graph::CloseGraph();
}

}  // namespace fleet_count
