#pragma once
// The headless screen: the console device of a program run with
// TIVA_DISPLAY=headless. It has the same framebuffer as the window but
// shows nothing; keys, mouse and the window's close button come from the
// key script, time is the virtual clock (or the real one, when
// TIVA_CLOCK=real asks for it), and the script's shot steps save the
// visible screen as PNG files. Text written goes to standard output as
// plain UTF-8 text, as when standard output is a pipe, so a test sees what
// the program reports.
//
// Playing the script: a key step is typed when the program waits for a key
// and none is queued; a mouse or close step is taken by the program's next
// wait; a wait step lets its time pass on the clock, counted from the step
// before (a program waiting for a key jumps over it, one polling the
// keyboard sees the time run a millisecond a poll, a delay uses it up);
// shot steps are taken as soon as they are reached and take no time, so
// that shooting never changes when the program goes on. When the script
// is used up and the program waits for more, the program ends with its
// own exit code and a line on standard error.

#include <cstdint>
#include <string>
#include <vector>

#include "backend/headless/key_script.h"
#include "backend/terminal/plain_output.h"
#include "gfx/screen.h"
#include "gfx/text_echo.h"
#include "text/console_device.h"

namespace backend {

// Exit codes of a program on the headless screen whose key script is used
// up while the program waits for input, and whose key script cannot be
// read or parsed or whose shot cannot be saved.
inline constexpr int kKeyScriptUsedUpExitCode = 250;
inline constexpr int kKeyScriptFailedExitCode = 251;

class HeadlessScreen final : public crt::ConsoleDevice {
 public:
  HeadlessScreen(std::vector<ScriptStep> steps, std::string shot_folder);

  bool pump(int timeout_ms) override;
  void text_written(std::string_view bytes) override;
  void screen_changed() override;
  void idle(int ms) override;

  // The graphics screen while graphics is started, else nullptr.
  void attach(gfx::Screen* screen);
  void screen_switched();

 private:
  // Takes the steps that are due without the program: shots and waits
  // whose time has come (at the end of a delay, before it). Stops at a key
  // or mouse step, an unfinished wait or the end.
  void run_due_steps(bool delay_ends_now);
  const ScriptStep* current() const { return next_ < steps_.size() ? &steps_[next_] : nullptr; }
  void finish_step();
  void take_shot(const std::string& name);
  void show_text_changes(std::string_view written);

  std::vector<ScriptStep> steps_;
  std::size_t next_ = 0;
  std::int64_t step_started_ms_ = 0;  // when the previous step was done
  std::string shot_folder_;
  gfx::Screen* screen_ = nullptr;
  gfx::TextEcho echo_;
  crt::PlainOutput plain_{stdout};
};

// The headless screen when TIVA_DISPLAY=headless, created on first use
// from TIVA_KEYS and TIVA_SCREENSHOTS; nullptr otherwise. A broken key
// script is reported and ends the program.
HeadlessScreen* ChosenHeadlessScreen();

}  // namespace backend
