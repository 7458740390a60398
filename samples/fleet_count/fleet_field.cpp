#include "fleet_field.h"

#include <string>

#include "core/strings.h"
#include "dos/text_file.h"

namespace fleet_count {
namespace {

// Ship table: n ≥ 1 where a ship of n decks begins (its left or top end),
// −1 on its further decks, 0 where nothing was assigned.
using ShipTable = FieldOf<int>;
constexpr int kFurtherDeck = -1;

// Measures the run of decks from (column, row) to the right or downwards
// and writes it into the table.
void MeasureShip(const Field& field, ShipTable& table, int column, int row, int step_column,
                 int step_row) {
  int length = 1;
  while (column + length * step_column <= kFieldSize && row + length * step_row <= kFieldSize &&
         field[column + length * step_column][row + length * step_row])
    ++length;
  table[column][row] = length;
  for (int k = 1; k < length; ++k)
    table[column + k * step_column][row + k * step_row] = kFurtherDeck;
}

// After the horizontal pass every horizontal run has its length at its left
// end, a square alone in its row 1; the vertical pass then measures the
// runs downwards from those 1s.
void MeasureShips(const Field& field, ShipTable& table) {
  for (int row = 1; row <= kFieldSize; ++row)
    for (int column = 1; column <= kFieldSize; ++column)
      if (field[column][row] && table[column][row] == 0)
        MeasureShip(field, table, column, row, 1, 0);
  for (int column = 1; column <= kFieldSize; ++column)
    for (int row = 1; row <= kFieldSize; ++row)
      if (table[column][row] == 1) MeasureShip(field, table, column, row, 0, 1);
}

// A place counts as a digit when the character converts to a number on its
// own; a place past the end of the line holds no character and fails.
bool IsDigit(const std::string& line, int place) {
  if (place > static_cast<int>(line.size())) return false;
  int value = 0, code = 0;
  rtl::Val(std::string_view(line).substr(place - 1, 1), value, code);
  return code == 0;
}

}  // namespace

bool ReadFieldFile(Field& field) {
  dos::TextFile file("pole.txt");
  file.bound(dos::kShortTextMost, dos::TextOrigin::kEdited);
  file.reset();
  bool valid = true;
  for (int row = 1; row <= kFieldSize; ++row) {
    const std::string line = file.read_line();
    for (int column = 1; column <= kFieldSize; ++column) {
      if (!IsDigit(line, column)) {
        valid = false;
        break;
      }
      if (line[column - 1] == '1') field[column][row] = true;
    }
  }
  file.close();
  return valid;
}

ShipCounts CountShips(const Field& field) {
  ShipTable table;
  MeasureShips(field, table);
  ShipCounts counts{};
  for (int column = 1; column <= kFieldSize; ++column)
    for (int row = 1; row <= kFieldSize; ++row) {
      const int decks = table[column][row];
      if (decks >= 1 && decks <= 4) ++counts[decks - 1];
    }
  return counts;
}

}  // namespace fleet_count
