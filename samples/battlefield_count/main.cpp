// Asks for a 10×10 battlefield until no decks touch diagonally and no ship
// is longer than five decks, then reports the ships of each length.

#include <array>
#include <string_view>
#include <vector>

#include "battlefield.h"
#include "core/cp866.h"
#include "text/console_io.h"

using namespace rtl::literals;
using namespace battlefield_count;

namespace {

Field read_field() {
  Field field;
  for (int row = 1; row <= kSide; ++row) {
    for (int column = 1; column <= kSide; ++column) crt::Read(field[row][column]);
    crt::ReadLn();  // the rest of the line with the row's tenth number does not count
  }
  return field;
}

// Writes a message for every fault; true when there was none.
bool is_acceptable(const Field& field, const std::vector<int>& lengths) {
  bool acceptable = true;
  for (int i = diagonal_touches(field); i > 0; --i) {
    crt::WriteLn("Введины не верные параметры"_cp);
    acceptable = false;
  }
  for (const int length : lengths)
    if (length > kLongestShip) {
      crt::WriteLn("Корабль длиннее пяти палуб"_cp);
      acceptable = false;
    }
  return acceptable;
}

std::vector<int> ask_field() {
  for (;;) {
    crt::WriteLn("Введите поле боя"_cp);
    const Field field = read_field();
    std::vector<int> lengths = ship_lengths(field);
    if (is_acceptable(field, lengths)) return lengths;
  }
}

constexpr std::array<std::string_view, kLongestShip> kLabels = {
    "Количество однопалобных"_cp, "Количество двухпалобных"_cp, "Количество трёхпалобных"_cp,
    "Количество четырёхпалобных"_cp, "Количество пятипалобных"_cp};

}  // namespace

int main() {
  const ShipCounts ships = ships_by_length(ask_field());
  for (int length = 1; length <= kLongestShip; ++length)
    crt::WriteLn(kLabels[length - 1], ships[length]);
  crt::ReadLn();
  return 0;
}
