// Asks for two squares and prints the least number of knight moves between
// them with the squares of one shortest route.

#include <vector>

#include "core/cp866.h"
#include "knight_search.h"
#include "text/console_io.h"

using namespace rtl::literals;
using knight_moves::Square;

namespace {

// Both prompts are asked again until both squares have a column and a row.
void ask_squares(Square& start, Square& target) {
  while (!is_complete(start) || !is_complete(target)) {
    crt::WriteLn("введите начальные координаты коня"_cp);
    decode_square(crt::ReadLine(2), start);
    crt::WriteLn("введите конечные координаты коня"_cp);
    decode_square(crt::ReadLine(2), target);
  }
}

void print_route(const std::vector<Square>& route) {
  if (route.empty()) {
    crt::Write("нет ходов"_cp);
  } else if (route.size() == 1) {
    crt::Write("один ход"_cp);
  } else {
    crt::WriteLn();
    crt::WriteLn("число ходов-"_cp, static_cast<long long>(route.size()));
    for (const Square& square : route)
      crt::Write(' ', file_letter(square), rank_digit(square), ';');
  }
}

}  // namespace

int main() {
  Square start;
  Square target;
  ask_squares(start, target);
  const std::vector<Square> route = knight_moves::shortest_route(start, target);
  crt::WriteLn();
  print_route(route);
  crt::ReadLn();
  return 0;
}
