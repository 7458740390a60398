#pragma once
// Where the text screen and the keyboard are at the moment: the terminal,
// plain pipes, the window or the headless screen. Exactly one device is
// current; the text-screen operations and every wait of the platform talk
// to it, and nothing above the platform sees which one it is.

#include <string_view>

namespace crt {

class ConsoleDevice {
 public:
  virtual ~ConsoleDevice() = default;

  // Moves waiting host input (keys, window events) into the key queue and
  // shows what changed. When timeout_ms is not 0 and no key arrived, sleeps
  // up to timeout_ms (−1: without a limit) until a key arrives or a mouse
  // button changes; a virtual clock moves on by the time slept. Returns false when
  // the input has ended for good (piped input used up, key script done,
  // window closed); the platform then ends the program with InputEnded. A
  // device that must end otherwise (its own exit code and message) does so
  // itself instead of returning false.
  //
  // Input that is not typed by a person (a pipe, a key script) goes into
  // the queue one key at a time, when the queue is empty, so that emptying
  // the keyboard buffer never throws away keys the script holds for later.
  virtual bool pump(int timeout_ms) = 0;

  // Text written to the screen, as it is written (CP866, with CR LF).
  // Plain-output devices print it; screen devices redraw from Screen().
  virtual void text_written(std::string_view bytes) = 0;

  // The screen model changed in a way text_written does not show (cursor
  // moves, clearing, colours).
  virtual void screen_changed() {}

  // Whether typed input should be echoed (not for piped input).
  virtual bool echoes_input() const { return true; }

  // Called when the program waits ms milliseconds without wanting keys; a
  // real device sleeps (keeping its window alive), a virtual one advances
  // the clock.
  virtual void idle(int ms) = 0;
};

// The current device; at start the start device.
ConsoleDevice& Device();
// Makes `device` current (the window while graphics is started) and
// returns the one that was; nullptr restores the start device.
ConsoleDevice* SetDevice(ConsoleDevice* device);

// The device a program starts on and is back on when no other is current:
// the terminal (or pipes), or the headless screen when the settings choose
// it. The backend gives it from below with SetStartDevice, as a choice made
// when the device is first needed, so that a program that never uses the
// screen leaves the terminal alone.
using StartDeviceChoice = ConsoleDevice& (*)();
void SetStartDevice(StartDeviceChoice choose);
ConsoleDevice& StartDevice();

// What a wait does when the device reports that input has ended.
[[noreturn]] void InputEnded();

// What a device does when the user closes its window: a program that has
// named a close key (SetCloseKey) gets a close request in its key queue;
// any other ends as at its normal end, with exit code 0.
void RequestClose();

}  // namespace crt
