#pragma once
// The teacher's secrets of a quiz run, taken from settings so that each
// class can have its own: TIVA_QUIZ_MASTER, the master answer (a whole
// number 0..65535), and TIVA_QUIZ_CODE, the two keys of the result code
// (two characters typed one after the other). Unset, they keep the values
// of quiz_key.h; a value that cannot be used stops the program with a line
// naming the setting.

#include <cstdint>

namespace quiz {

struct Secrets {
  std::uint16_t master_answer;
  char result_code_first;
  char result_code_second;
};

Secrets ReadSecrets();

}  // namespace quiz
