#include "toolkit/key_wait.h"

#include "dos/clock.h"
#include "text/crt.h"
#include "text/keyboard.h"
#include "toolkit/edition.h"
#include "toolkit/state.h"

namespace tiva {

std::int32_t Time() {
  std::uint16_t hour = 0, minute = 0, second = 0, hundredths = 0;
  dos::GetTime(hour, minute, second, hundredths);
  return static_cast<std::int32_t>(hour) * 3600 + minute * 60 + second;
}

void Waiting() {
  while (!crt::KeyPressed()) {
    // A delay of 0 would start the saver at once in every wait and swallow
    // every key; like a negative one it means no saver.
    if (state.TimeDelay > 0 && Time() - state.OldTime == state.TimeDelay) {
      StarScreen();
      state.QuitStar = true;
    } else {
      crt::Delay(kPollRestMs);
    }
  }
}

void HoldNotice(std::int64_t since_ms, std::int64_t ms) {
  const std::int64_t left_ms = since_ms + ms - dos::NowMs();
  if (left_ms > 0) crt::Delay(static_cast<unsigned>(left_ms));
}

void KillBuf() {
  crt::FlushKeyboard();
}

unsigned char ReadConsoleKey() {
  if (!edition().screen_saver) return static_cast<unsigned char>(crt::ReadKey());
  state.OldTime = Time();
  state.QuitStar = false;
  Waiting();
  const auto key = static_cast<unsigned char>(crt::ReadKey());
  return state.QuitStar ? kSwallowedKey : key;
}

}  // namespace tiva
