#pragma once
// The clock of the platform. Real by default; with the setting
// TIVA_CLOCK=virtual (or virtual@HH:MM:SS for its start time of day) it is a
// virtual clock that moves only when the program waits (delays, key waits),
// so tests of long waits run at once. The headless screen runs on the
// virtual clock unless TIVA_CLOCK=real asks for the real one.

#include <cstdint>

namespace dos {

// Time of day, as the DOS GetTime call gives it.
void GetTime(std::uint16_t& hour, std::uint16_t& minute, std::uint16_t& second,
             std::uint16_t& hundredths);

// Milliseconds since the program started, on the platform's clock.
std::int64_t NowMs();

bool ClockIsVirtual();

// Advances the virtual clock (no effect on the real one).
void AdvanceVirtualClock(std::int64_t ms);

// Makes the clock virtual from now on, if it is not yet, unless the
// setting TIVA_CLOCK=real chose the real one. Its time of day is then that
// of TIVA_CLOCK=virtual.
void UseVirtualClockUnlessRealChosen();

}  // namespace dos
