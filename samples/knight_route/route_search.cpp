/*
 * Searches the board in breadth-first waves over two parallel tables: one marks the squares to
 * expand, the other links each square to the one it was reached from and also serves as the
 * visited test. Once the target has a link, the route is filled in from its end backwards.
 */
#include "route_search.h"

#include <array>

#include "core/checked.h"

namespace knight_route {
namespace {

template <class T>
using BoardOf = rtl::Array<rtl::Array<T, 1, 8>, 1, 8>;

// Wave marks: 1 = reached in the previous wave (expanded now), 2 = reached
// in the wave being built.
constexpr std::uint8_t kExpandNow = 1, kReachedNow = 2;
// The predecessor of the start square; real squares are 1..64.
constexpr std::uint16_t kStart = 65;

struct Move {
  int dx, dy;
};
constexpr std::array<Move, 8> kMoves = {
    {{-2, 1}, {-2, -1}, {-1, -2}, {1, -2}, {2, -1}, {2, 1}, {1, 2}, {-1, 2}}};

bool OnBoard(int x, int y) {
  return x >= 1 && x <= 8 && y >= 1 && y <= 8;
}

void RunWave(BoardOf<std::uint8_t>& marks, BoardOf<std::uint16_t>& predecessors) {
  for (int x = 1; x <= 8; ++x)
    for (int y = 1; y <= 8; ++y) {
      if (marks[x][y] != kExpandNow) continue;
      for (const Move& move : kMoves) {
        const int to_x = x + move.dx, to_y = y + move.dy;
        if (!OnBoard(to_x, to_y) || predecessors[to_x][to_y] != 0) continue;
        marks[to_x][to_y] = kReachedNow;
        predecessors[to_x][to_y] = static_cast<std::uint16_t>(SquareNumber(x, y));
      }
    }
  // Marks advance only after the full scan; otherwise a square reached in this wave could be
  // expanded in the same wave.
  for (int x = 1; x <= 8; ++x)
    for (int y = 1; y <= 8; ++y) {
      std::uint8_t& mark = marks[x][y];
      mark = mark == kExpandNow ? 0 : mark == kReachedNow ? kExpandNow : mark;
    }
}

}  // namespace

int SquareNumber(int x, int y) {
  return (y - 1) * 8 + x;
}
int SquareNumber(Square square) {
  return SquareNumber(square.x, square.y);
}

Square DecodeSquare(int number) {
  // Column 8 leaves remainder 0: 16 gives x = 8 and y = (16 - 8) / 8 + 1 = 2.
  const int x = number % 8 == 0 ? 8 : number % 8;
  return {static_cast<std::int16_t>(x), static_cast<std::int16_t>((number - x) / 8 + 1)};
}

std::vector<int> FindRoute(Square start, Square target) {
  BoardOf<std::uint8_t> marks;
  BoardOf<std::uint16_t> predecessors;
  // Being nonzero, kStart keeps any wave from entering the start again.
  predecessors[start.x][start.y] = kStart;
  marks[start.x][start.y] = kExpandNow;
  rtl::Array<std::uint8_t, 1, 64> route;
  route[1] = static_cast<std::uint8_t>(SquareNumber(start));

  int length = 1;
  // A knight can reach every square of this board, so the loop ends. Each wave adds one place to
  // the route.
  do {
    RunWave(marks, predecessors);
    ++length;
  } while (predecessors[target.x][target.y] == 0);

  route[length] = static_cast<std::uint8_t>(SquareNumber(target));
  Square knight = target;
  // Place 1 is already filled, so the walk stops at 2 and never decodes kStart.
  for (int i = length - 1; i >= 2; --i) {
    route[i] = static_cast<std::uint8_t>(predecessors[knight.x][knight.y]);
    knight = DecodeSquare(route[i]);
  }
  std::vector<int> squares;
  for (int i = 1; i <= length; ++i) squares.push_back(route[i]);
  return squares;
}

}  // namespace knight_route
