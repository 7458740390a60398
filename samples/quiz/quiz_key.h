#pragma once
// The secrets of the quiz, kept in one place for the quiz and for the tool
// that writes its test files: the key formulas turning an answer number into
// the scrambled key stored in "Test.tst", and the values the master answer
// and the result code have unless their settings say otherwise.

#include <cstdint>

namespace quiz {

// Key of answer number a (1, 2 or 3) under key mode 0, 1 or 2, in 16-bit
// unsigned arithmetic with wrap-around and integer division. Every mode
// gives the three answers three different keys.
constexpr std::uint16_t AnswerKey(int key_mode, std::uint16_t a) {
  constexpr std::uint16_t kMode0Base = 52817, kMode0Divided = 9431;
  constexpr std::uint16_t kMode1Base = 30571;
  constexpr std::uint16_t kMode2Base = 17203, kMode2Divided = 6089;
  switch (key_mode) {
    case 0:
      return static_cast<std::uint16_t>(kMode0Base - a * a - kMode0Divided / a);
    case 1:
      return static_cast<std::uint16_t>(kMode1Base + a / 2 - 2 * a);
  }
  return static_cast<std::uint16_t>(a + kMode2Base + kMode2Divided / a);  // mode 2
}

inline constexpr int kKeyModes = 3;

// The teacher's two secrets are settings (quiz_settings.h); these are the
// values they have when the settings are not given.
// Typed instead of 1, 2 or 3, the master answer counts as a right answer
// to any question.
inline constexpr std::uint16_t kDefaultMasterAnswer = 40718;
// The result is shown once the two keys of the result code have been
// pressed in their order.
inline constexpr char kDefaultResultCode[] = "73";

}  // namespace quiz
