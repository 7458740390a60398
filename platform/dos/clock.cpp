/*
 * Gives the time of day and the elapsed milliseconds from one shared ClockState, which the first
 * clock call sets up from the environment. The real clock asks the host: the wall clock for the
 * time of day, the steady clock for elapsed time. The virtual clock derives both from its elapsed
 * count, which then moves only through AdvanceVirtualClock.
 */
#include "dos/clock.h"

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <string_view>

#include "core/translated.h"
#include "dos/environment.h"

namespace dos {
namespace {

constexpr std::int64_t kDayMs = 24LL * 3600 * 1000;
// A virtual clock without a given start begins at this time of day.
constexpr std::int64_t kDefaultVirtualStartMs = 8LL * 3600 * 1000;

struct ClockState {
  bool is_virtual = false;
  bool real_chosen = false;  // TIVA_CLOCK=real given
  std::int64_t virtual_start_of_day_ms = kDefaultVirtualStartMs;
  std::int64_t virtual_elapsed_ms = 0;
  // Zero point of NowMs on the real clock: the moment the state is built.
  std::chrono::steady_clock::time_point real_start = std::chrono::steady_clock::now();
};

// "HH:MM:SS" to milliseconds since midnight, or -1.
std::int64_t ParseTimeOfDay(std::string_view text) {
  if (text.size() != 8 || text[2] != ':' || text[5] != ':') return -1;
  int parts[3];
  for (int i = 0; i < 3; ++i) {
    const char a = text[i * 3], b = text[i * 3 + 1];
    if (a < '0' || a > '9' || b < '0' || b > '9') return -1;
    parts[i] = (a - '0') * 10 + (b - '0');
  }
  if (parts[0] > 23 || parts[1] > 59 || parts[2] > 59) return -1;
  // "08:30:15" gives ((8 * 60 + 30) * 60 + 15) * 1000 = 30615000.
  return ((parts[0] * 60LL + parts[1]) * 60 + parts[2]) * 1000;
}

ClockState ReadSetting() {
  ClockState state;
  const char* raw = std::getenv("TIVA_CLOCK");
  const std::string_view setting = raw == nullptr ? "" : raw;
  state.real_chosen = setting == "real";
  if (setting.empty() || state.real_chosen) return state;
  constexpr std::string_view kVirtual = "virtual";
  // Only the prefix is compared here; "virtualx" passes, then fails below because its rest does
  // not begin with "@".
  if (setting.substr(0, kVirtual.size()) != kVirtual)
    BadSetting("TIVA_CLOCK", setting, rtl::tr("expected real, virtual or virtual@HH:MM:SS"));
  state.is_virtual = true;
  const std::string_view rest = setting.substr(kVirtual.size());
  if (rest.empty()) return state;
  const std::int64_t start = rest.front() == '@' ? ParseTimeOfDay(rest.substr(1)) : -1;
  if (start < 0)
    BadSetting("TIVA_CLOCK", setting, rtl::tr("expected real, virtual or virtual@HH:MM:SS"));
  state.virtual_start_of_day_ms = start;
  return state;
}

ClockState& State() {
  // Built once, so a later change of the environment variable has no effect.
  static ClockState state = ReadSetting();
  return state;
}

std::int64_t TimeOfDayMs() {
  const auto& s = State();
  // The remainder wraps at midnight: a start of 23:59:59 with 2000 ms elapsed gives 1000, which is
  // 00:00:01.
  if (s.is_virtual) return (s.virtual_start_of_day_ms + s.virtual_elapsed_ms) % kDayMs;
  const auto now = std::chrono::system_clock::now();
  const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
  std::tm local{};
  localtime_r(&seconds, &local);
  const auto ms_of_second =
      std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000;
  return ((local.tm_hour * 60LL + local.tm_min) * 60 + local.tm_sec) * 1000 + ms_of_second;
}

}  // namespace

void GetTime(std::uint16_t& hour, std::uint16_t& minute, std::uint16_t& second,
             std::uint16_t& hundredths) {
  // Read once, so that the four parts belong to the same instant: 30615250 ms gives 8, 30, 15 and
  // 25.
  const std::int64_t ms = TimeOfDayMs();
  hour = static_cast<std::uint16_t>(ms / 3'600'000);
  minute = static_cast<std::uint16_t>(ms / 60'000 % 60);
  second = static_cast<std::uint16_t>(ms / 1000 % 60);
  hundredths = static_cast<std::uint16_t>(ms / 10 % 100);
}

std::int64_t NowMs() {
  const auto& s = State();
  if (s.is_virtual) return s.virtual_elapsed_ms;
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() -
                                                               s.real_start)
      .count();
}

bool ClockIsVirtual() {
  return State().is_virtual;
}

void UseVirtualClockUnlessRealChosen() {
  auto& s = State();
  if (s.is_virtual || s.real_chosen) return;
  // Must come before is_virtual is set: NowMs still reads the real clock here, so elapsed time
  // carries on without a jump.
  s.virtual_elapsed_ms = NowMs();
  s.is_virtual = true;
}

void AdvanceVirtualClock(std::int64_t ms) {
  // Zero and negative waits are ignored, so that the clock cannot run backwards.
  if (State().is_virtual && ms > 0) State().virtual_elapsed_ms += ms;
}

}  // namespace dos
