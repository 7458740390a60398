#pragma once
// The knight's shortest route on the 8×8 board, found in waves. Squares are
// (X, Y), X the column from the left and Y the row from the top, and also
// numbered 1..64 as (Y − 1)·8 + X. Each square remembers the square it was
// first reached from; since the board is scanned X ascending, then Y
// ascending, a square that several squares of a wave reach takes the first
// of them in that order.

#include <cstdint>
#include <vector>

namespace knight_route {

struct Square {
  std::int16_t x = 1;
  std::int16_t y = 1;
  bool operator==(const Square&) const = default;
};

int SquareNumber(int x, int y);
int SquareNumber(Square square);
Square DecodeSquare(int number);

// The route's square numbers, the start first and the target last. A target
// equal to the start gives the start twice. A coordinate outside 1..8 stops
// the program with a range error when the board is first indexed with it.
std::vector<int> FindRoute(Square start, Square target);

}  // namespace knight_route
