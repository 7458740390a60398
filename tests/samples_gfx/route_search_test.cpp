// The knight's route against a breadth-first search of its own: shortest,
// made of knight moves, and each square reached from the first square of
// the previous wave in the order X ascending, then Y ascending.
#include "route_search.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <vector>

namespace {

using knight_route::DecodeSquare;
using knight_route::FindRoute;
using knight_route::Square;
using knight_route::SquareNumber;

Square At(int x, int y) {
  return {static_cast<std::int16_t>(x), static_cast<std::int16_t>(y)};
}

bool KnightMove(Square a, Square b) {
  const int dx = std::abs(a.x - b.x), dy = std::abs(a.y - b.y);
  return (dx == 1 && dy == 2) || (dx == 2 && dy == 1);
}

// Distances in moves from `start` to every square, by square number.
std::array<int, 65> Distances(Square start) {
  std::array<int, 65> distance;
  distance.fill(-1);
  distance[SquareNumber(start)] = 0;
  for (int d = 0; d < 64; ++d)
    for (int n = 1; n <= 64; ++n)
      if (distance[n] == d)
        for (int m = 1; m <= 64; ++m)
          if (distance[m] < 0 && KnightMove(DecodeSquare(n), DecodeSquare(m))) distance[m] = d + 1;
  return distance;
}

TEST(RouteSearch, SquareNumbersDecodeRowByRow) {
  EXPECT_EQ(SquareNumber(At(1, 1)), 1);
  EXPECT_EQ(SquareNumber(At(8, 1)), 8);
  EXPECT_EQ(SquareNumber(At(1, 2)), 9);
  EXPECT_EQ(SquareNumber(At(8, 8)), 64);
  for (int n = 1; n <= 64; ++n) EXPECT_EQ(SquareNumber(DecodeSquare(n)), n);
}

TEST(RouteSearch, ExamplesOfTheProgram) {
  EXPECT_EQ(FindRoute(At(1, 1), At(2, 3)), (std::vector<int>{1, 18}));
  EXPECT_EQ(FindRoute(At(1, 1), At(8, 8)).size(), 7u);
  // A target equal to the start: one wave, the start twice.
  EXPECT_EQ(FindRoute(At(4, 5), At(4, 5)), (std::vector<int>{36, 36}));
}

TEST(RouteSearch, EveryRouteIsShortestAndTakesTheFirstPredecessorInScanOrder) {
  for (int s = 1; s <= 64; ++s) {
    const Square start = DecodeSquare(s);
    const std::array<int, 65> distance = Distances(start);
    for (int t = 1; t <= 64; ++t) {
      if (t == s) continue;
      const std::vector<int> route = FindRoute(start, DecodeSquare(t));
      ASSERT_EQ(static_cast<int>(route.size()), distance[t] + 1) << s << " to " << t;
      ASSERT_EQ(route.front(), s);
      ASSERT_EQ(route.back(), t);
      for (std::size_t i = 1; i < route.size(); ++i) {
        // The first square in scan order (X, then Y) one wave closer.
        int first = 0;
        for (int x = 1; x <= 8 && first == 0; ++x)
          for (int y = 1; y <= 8 && first == 0; ++y) {
            const int n = SquareNumber(At(x, y));
            if (distance[n] == distance[route[i]] - 1 &&
                KnightMove(DecodeSquare(n), DecodeSquare(route[i])))
              first = n;
          }
        ASSERT_EQ(route[i - 1], first) << s << " to " << t << ", step " << i;
      }
    }
  }
}

}  // namespace
