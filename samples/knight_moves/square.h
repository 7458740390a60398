#pragma once
// A square of the chess board: column x (letters a..h as 1..8) and row y
// (digits 1..8), as the user types it.

#include <string_view>

namespace knight_moves {

struct Square {
  int x = 0;  // 0 until a file letter was typed
  int y = 0;  // 0 until a digit 1..9 was typed
  friend bool operator==(const Square&, const Square&) = default;
};

// Takes an answer such as "e2" or "E2": a letter a..h or A..H first sets x
// (any other first character leaves x as it was); the second character, a
// digit, sets y, and anything else there makes y 0. Further characters do
// not count.
inline void decode_square(std::string_view answer, Square& square) {
  const char file = answer.empty() ? '\0' : answer[0];
  if (file >= 'a' && file <= 'h') square.x = file - 'a' + 1;
  if (file >= 'A' && file <= 'H') square.x = file - 'A' + 1;
  const char rank = answer.size() < 2 ? '\0' : answer[1];
  square.y = rank >= '0' && rank <= '9' ? rank - '0' : 0;
}

inline bool is_complete(const Square& square) {
  return square.x != 0 && square.y != 0;
}

inline char file_letter(const Square& square) {
  return static_cast<char>('a' + square.x - 1);
}
inline char rank_digit(const Square& square) {
  return static_cast<char>('0' + square.y);
}

}  // namespace knight_moves
