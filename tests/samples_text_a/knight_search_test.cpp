#include "knight_search.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <deque>
#include <string>

namespace knight_moves {
namespace {

std::string name(Square s) {
  return {file_letter(s), rank_digit(s)};
}

std::string route_text(const std::vector<Square>& route) {
  std::string text;
  for (const Square& s : route) text += name(s) + ";";
  return text;
}

// Knight distances from one square, by a plain breadth-first search.
std::array<std::array<int, 9>, 9> distances_from(Square from) {
  std::array<std::array<int, 9>, 9> distance;
  for (auto& column : distance) column.fill(-1);
  distance[from.x][from.y] = 0;
  std::deque<Square> queue{from};
  while (!queue.empty()) {
    const Square s = queue.front();
    queue.pop_front();
    for (int dx = -2; dx <= 2; ++dx)
      for (int dy = -2; dy <= 2; ++dy) {
        const int x = s.x + dx, y = s.y + dy;
        if (std::abs(dx * dy) != 2 || x < 1 || x > 8 || y < 1 || y > 8 || distance[x][y] >= 0)
          continue;
        distance[x][y] = distance[s.x][s.y] + 1;
        queue.push_back({x, y});
      }
  }
  return distance;
}

bool is_knight_move(Square a, Square b) {
  return std::abs((a.x - b.x) * (a.y - b.y)) == 2;
}

TEST(KnightSearch, RouteChoices) {
  struct Case {
    Square start, target;
    std::string route;
  } const cases[] = {
      {{1, 1}, {2, 3}, "b3;"},
      {{1, 1}, {1, 1}, ""},
      {{1, 1}, {3, 5}, "b3;c5;"},
      {{5, 2}, {5, 4}, "g3;e4;"},  // c3 and g3 both meet; the later in scan order wins
      {{1, 1}, {8, 8}, "c2;e3;g4;e5;f7;h8;"},
      {{1, 1}, {1, 2}, "b3;c1;a2;"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(route_text(shortest_route(c.start, c.target)), c.route)
        << name(c.start) << " to " << name(c.target);
}

// Every pair of squares: the route is a chain of knight moves from the
// start to the target, as short as the plain search says it can be.
TEST(KnightSearch, EveryRouteIsShortestAndLegal) {
  for (int sx = 1; sx <= 8; ++sx)
    for (int sy = 1; sy <= 8; ++sy) {
      const Square start{sx, sy};
      const auto distance = distances_from(start);
      for (int tx = 1; tx <= 8; ++tx)
        for (int ty = 1; ty <= 8; ++ty) {
          const Square target{tx, ty};
          const std::vector<Square> route = shortest_route(start, target);
          ASSERT_EQ(static_cast<int>(route.size()), distance[tx][ty])
              << name(start) << " to " << name(target);
          Square at = start;
          for (const Square& next : route) {
            ASSERT_TRUE(is_knight_move(at, next)) << name(start) << " to " << name(target);
            at = next;
          }
          EXPECT_EQ(at, target);
        }
    }
}

}  // namespace
}  // namespace knight_moves
