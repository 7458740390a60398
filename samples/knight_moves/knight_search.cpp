#include "knight_search.h"

#include <array>
#include <optional>
#include <utility>

#include "core/checked.h"

namespace knight_moves {
namespace {

// What one search knows of a square.
struct Cell {
  int step = 0;  // 0 not reached yet, -1 where the search starts, k reached in wave k
  Square from;   // the square it was reached from
};

// Indexed [x][y]: a row or column outside 1..8 is a range error.
using Board = rtl::Array<rtl::Array<Cell, 1, 8>, 1, 8>;

constexpr int kNotReached = 0;
constexpr int kOrigin = -1;

// The knight's moves, in the order they are tried.
constexpr std::array<std::pair<int, int>, 8> kMoves = {
    {{1, -2}, {2, -1}, {2, 1}, {1, 2}, {-1, 2}, {-2, 1}, {-2, -1}, {-1, -2}}};

bool on_board(int x, int y) {
  return x >= 1 && x <= 8 && y >= 1 && y <= 8;
}

Cell& at(Board& board, Square square) {
  return board[square.x][square.y];
}

void expand(Board& board, Square square, int wave) {
  for (const auto& [dx, dy] : kMoves) {
    const int x = square.x + dx;
    const int y = square.y + dy;
    if (on_board(x, y) && board[x][y].step == kNotReached) board[x][y] = {wave, square};
  }
}

// Wave 1 leaves the origin; every later wave leaves the squares of the
// wave before it, in scan order.
void run_wave(Board& board, Square origin, int wave) {
  if (wave == 1) {
    expand(board, origin, wave);
    return;
  }
  for (int x = 1; x <= 8; ++x)
    for (int y = 1; y <= 8; ++y)
      if (board[x][y].step == wave - 1) expand(board, {x, y}, wave);
}

std::optional<Square> meeting_square(const Board& from_start, const Board& from_target) {
  std::optional<Square> meeting;
  for (int x = 1; x <= 8; ++x)
    for (int y = 1; y <= 8; ++y)
      if (from_start[x][y].step != kNotReached && from_target[x][y].step != kNotReached)
        meeting = Square{x, y};
  return meeting;
}

}  // namespace

std::vector<Square> shortest_route(Square start, Square target) {
  Board from_start;
  Board from_target;
  at(from_start, start).step = kOrigin;
  at(from_target, target).step = kOrigin;

  int start_wave = 0;
  int target_wave = 0;
  std::optional<Square> meeting = meeting_square(from_start, from_target);
  while (!meeting) {
    run_wave(from_start, start, ++start_wave);
    meeting = meeting_square(from_start, from_target);
    if (meeting) break;
    run_wave(from_target, target, ++target_wave);
    meeting = meeting_square(from_start, from_target);
  }

  const int to_meeting = at(from_start, *meeting).step;
  const int to_target = at(from_target, *meeting).step;
  if (to_meeting == kOrigin) return {};
  if (to_target == kOrigin) return {target};

  // Back from the meeting square to the start along the start search's
  // links, then on to the target along the target search's links.
  std::vector<Square> route(to_meeting + to_target);
  route[to_meeting - 1] = *meeting;
  Square square = *meeting;
  for (int i = to_meeting - 1; i >= 1; --i) route[i - 1] = square = at(from_start, square).from;
  square = *meeting;
  for (int i = to_meeting + 1; i <= to_meeting + to_target; ++i)
    route[i - 1] = square = at(from_target, square).from;
  return route;
}

}  // namespace knight_moves
