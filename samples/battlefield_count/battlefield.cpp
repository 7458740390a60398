/*
 * Measures ships by erasing them: the row-by-row scan takes decks off a copy of the field as it
 * counts them, so none is counted twice. The diagonal check only reads the field. The tally by
 * length works on the measured list alone.
 */
#include "battlefield.h"

namespace battlefield_count {
namespace {

bool is_deck(const Field& field, int row, int column) {
  return row >= 1 && row <= kSide && column >= 1 && column <= kSide && field[row][column] == 1;
}

// Walks from (row, column) in steps of (d_row, d_column) over decks,
// turning each into water; returns how many it took.
int take_run(Field& field, int row, int column, int d_row, int d_column) {
  int taken = 0;
  for (row += d_row, column += d_column; is_deck(field, row, column);
       row += d_row, column += d_column) {
    field[row][column] = 0;
    ++taken;
  }
  return taken;
}

}  // namespace

int diagonal_touches(const Field& field) {
  // Counts squares, not pairs: decks at (4, 4) and (5, 5) give 2, while (1, 1) and (2, 2) give 1.
  int touches = 0;
  for (int i = 2; i <= kSide - 1; ++i)
    for (int j = 2; j <= kSide - 1; ++j)
      if (is_deck(field, i, j) && (is_deck(field, i + 1, j + 1) || is_deck(field, i - 1, j - 1) ||
                                   is_deck(field, i - 1, j + 1) || is_deck(field, i + 1, j - 1)))
        ++touches;
  return touches;
}

std::vector<int> ship_lengths(Field field) {
  std::vector<int> lengths;
  for (int i = 1; i <= kSide; ++i)
    for (int j = 1; j <= kSide; ++j)
      if (is_deck(field, i, j)) {
        field[i][j] = 0;
        // The two runs share no square, so their order does not matter; two more decks to the
        // right and one below give 1 + 2 + 1 = 4.
        lengths.push_back(1 + take_run(field, i, j, 0, 1) + take_run(field, i, j, 1, 0));
      }
  return lengths;
}

ShipCounts ships_by_length(const std::vector<int>& lengths) {
  ShipCounts ships;
  for (const int length : lengths) ++ships[length];
  return ships;
}

}  // namespace battlefield_count
