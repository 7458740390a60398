#pragma once
// The least number of knight moves between two squares, found by a
// breadth-first search run from both ends in turn, one wave at a time.
// The first wave after which a square is reached from both ends gives a
// meeting square on a shortest route; of several, the last in the order
// a1, a2, ..., a8, b1, ... is taken.

#include <vector>

#include "square.h"

namespace knight_moves {

// The squares of one shortest route after the start, the target last:
// empty when start and target are the same square. A row outside 1..8
// stops the program with runtime error 201.
std::vector<Square> shortest_route(Square start, Square target);

}  // namespace knight_moves
