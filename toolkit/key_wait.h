#pragma once
// The console's key waits, its seconds clock, the star screen saver and
// the flush of the type-ahead buffer.
//
// In an edition with the screen saver a key wait is: OldTime := Time;
// QuitStar := false; Waiting. Waiting returns once a key is available; when
// the keyboard stays idle for exactly TimeDelay seconds it first runs the
// saver, which sets QuitStar, and the key that ends the saver is then
// discarded by the caller. ReadConsoleKey does all of this.

#include <cstdint>

namespace tiva {

// Between two looks at the keyboard a key wait rests this long, so that
// an idle console does not keep a processor busy. It is far below the
// second the screen saver's start is measured in.
inline constexpr unsigned kPollRestMs = 5;

// The screen saver takes a step (one bolt erased, one drawn) this often
// and rests in between, as on the machines the console was made for: a
// bolt stays for the ring's 20 steps, 0.8 seconds, and the screen
// twinkles instead of flickering, while the processor stays idle.
inline constexpr unsigned kSaverStepMs = 40;

// Seconds since midnight on the DOS clock, 0 .. 86399.
std::int32_t Time();

// Returns when a key is available, without reading it. Runs StarScreen
// and sets state.QuitStar when Time() - state.OldTime equals
// state.TimeDelay exactly, so a wait across midnight never starts it. A
// TimeDelay of 0 or less means no saver.
void Waiting();

// The screen saver on graphics page 1, page 0 left intact; returns when a
// key is available, without reading it, with state.OldTime restarted.
void StarScreen();

// Discards every key typed ahead.
void KillBuf();

// A notice drawn at `since_ms` (dos::NowMs) of work done in a moment, such
// as a send or a printed sheet, stays until `ms` have passed since then,
// so that it can be read; keys typed meanwhile wait in the queue.
void HoldNotice(std::int64_t since_ms, std::int64_t ms);

// The value ReadConsoleKey gives for a key swallowed by the screen saver;
// it matches no key the screens act on.
inline constexpr unsigned char kSwallowedKey = 255;

// Reads one key byte the way the running edition's key waits do: with the
// screen saver, a byte read right after the saver ran is swallowed and
// kSwallowedKey comes back instead (when it was the 0 of an extended key,
// the key's code stays queued and the next read gives it); without the
// saver, the key is read directly.
unsigned char ReadConsoleKey();

}  // namespace tiva
