#include "backend/headless/headless_screen.h"

#include <time.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "backend/png/png_file.h"
#include "core/runtime_error.h"
#include "core/stop_signals.h"
#include "core/strings.h"
#include "core/translated.h"
#include "dos/bounded_file.h"
#include "dos/clock.h"
#include "dos/environment.h"
#include "gfx/mouse_driver.h"
#include "gfx/picture.h"
#include "text/keyboard.h"
#include "text/text_screen.h"

namespace backend {
namespace {

[[noreturn]] void script_failure(const std::string& what) {
  std::fflush(stdout);
  std::fprintf(stderr, "headless screen: %s\n", what.c_str());
  rtl::Halt(kKeyScriptFailedExitCode);
}

// Host text (UTF-8), unlike the program's environment in code page 866.
std::string host_setting(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

// Asleep for `ms` on the real clock; a stop signal (Ctrl-C, a kill) ends
// the sleep and the program at once, however long the script's wait.
void sleep_on_real_clock(std::int64_t ms) {
  timespec left{static_cast<time_t>(ms / 1000), static_cast<long>(ms % 1000) * 1000000};
  while (::nanosleep(&left, &left) != 0 && errno == EINTR) rtl::StopIfSignalled();
}

// Time passing on the headless screen's clock: at once on the virtual
// clock, asleep on the real one.
void pass_time(std::int64_t ms) {
  if (ms <= 0) return;
  if (dos::ClockIsVirtual())
    dos::AdvanceVirtualClock(ms);
  else
    sleep_on_real_clock(ms);
}

std::string read_script() {
  const std::string setting = host_setting("TIVA_KEYS");
  if (setting.empty() || setting[0] != '@') return setting;
  const std::string path = setting.substr(1);
  // A script of a whole lesson is a few kilobytes; a megabyte is far more.
  constexpr std::size_t kScriptMost = 1 << 20;
  dos::BoundedRead read = dos::ReadAtMost(path, kScriptMost);
  // Only a developer writes key scripts: what is wrong with one stays in
  // English, where the platform's refusal speaks the user's language.
  if (read.error == dos::kRefusedFile)
    script_failure("TIVA_KEYS: the key script file " + path + " is " +
                   (read.not_regular ? std::string("not a regular file")
                                     : "larger than " + std::to_string(kScriptMost) +
                                           " bytes, the most it can hold"));
  if (read.error != 0) script_failure("TIVA_KEYS: cannot read the key script file " + path);
  return std::move(read.bytes);
}

}  // namespace

HeadlessScreen::HeadlessScreen(std::vector<ScriptStep> steps, std::string shot_folder)
    : steps_(std::move(steps)), shot_folder_(std::move(shot_folder)) {
  dos::UseVirtualClockUnlessRealChosen();
  step_started_ms_ = dos::NowMs();
}

void HeadlessScreen::finish_step() {
  const ScriptStep& done = steps_[next_++];
  // A wait ends when its time is up, even when the program was in a delay
  // that ran past it; a shot takes no time, so the wait after it counts
  // from the same moment. Keys and the mouse count from when the program
  // took them.
  if (done.kind == ScriptStep::Kind::kWait)
    step_started_ms_ += done.wait_ms;
  else if (done.kind != ScriptStep::Kind::kShot)
    step_started_ms_ = dos::NowMs();
}

void HeadlessScreen::run_due_steps(bool delay_ends_now) {
  // At the end of a delay, a wait that ends at that very moment is left to
  // the program's next wait: the program goes on first, and a shot after
  // that wait shows what it draws at that moment.
  const std::int64_t now = dos::NowMs() - (delay_ends_now ? 1 : 0);
  while (const ScriptStep* step = current()) {
    if (step->kind == ScriptStep::Kind::kShot) {
      take_shot(step->name);
    } else if (step->kind != ScriptStep::Kind::kWait || now < step_started_ms_ + step->wait_ms) {
      return;
    }
    finish_step();
  }
}

bool HeadlessScreen::pump(int timeout_ms) {
  for (;;) {
    run_due_steps(false);
    if (crt::QueuedKeys() > 0) return true;
    const ScriptStep* step = current();
    if (!step) {
      std::fflush(stdout);
      std::fprintf(stderr,
                   "headless screen: the key script (TIVA_KEYS) is used up and the program "
                   "waits for more input\n");
      rtl::Halt(kKeyScriptUsedUpExitCode);
    }
    switch (step->kind) {
      case ScriptStep::Kind::kKey:
        crt::PushKey(step->key);
        finish_step();
        return true;
      case ScriptStep::Kind::kMouseMove:
        gfx::Mouse().place(step->x, step->y);
        finish_step();
        return true;
      case ScriptStep::Kind::kButton:
        gfx::Mouse().button_changed(step->button, step->down);
        finish_step();
        return true;
      case ScriptStep::Kind::kClose:
        finish_step();
        crt::RequestClose();
        return true;
      case ScriptStep::Kind::kWait: {
        // A poll (KeyPressed) lets its own millisecond pass; a wait for a
        // key jumps to the end of the script's wait, or of its own timeout.
        const std::int64_t left = step_started_ms_ + step->wait_ms - dos::NowMs();
        if (timeout_ms < 0) {
          pass_time(left);
          continue;
        }
        pass_time(std::min<std::int64_t>(left, timeout_ms));
        return true;
      }
      case ScriptStep::Kind::kShot:
        break;  // taken by run_due_steps
    }
  }
}

void HeadlessScreen::idle(int ms) {
  pass_time(ms);
  run_due_steps(ms > 0);
}

void HeadlessScreen::text_written(std::string_view bytes) {
  plain_.text_written(bytes);
  plain_.present();
  show_text_changes(bytes);
}

void HeadlessScreen::screen_changed() {
  show_text_changes({});
}

void HeadlessScreen::show_text_changes(std::string_view written) {
  if (screen_ && !screen_->text_mode) echo_.update(*screen_, crt::Screen(), written);
}

void HeadlessScreen::attach(gfx::Screen* screen) {
  screen_ = screen;
  screen_switched();
}

void HeadlessScreen::screen_switched() {
  echo_.start(crt::Screen());
}

void HeadlessScreen::take_shot(const std::string& name) {
  std::filesystem::path path(name);
  if (path.extension() != ".png") path += ".png";
  if (path.is_relative() && !shot_folder_.empty()) path = shot_folder_ / path;
  gfx::Picture picture;
  gfx::ComposePicture(screen_, crt::Screen(), true, picture);
  const std::string error = WritePng(path.string(), picture);
  if (!error.empty()) script_failure("shot " + name + ": " + error);
}

HeadlessScreen* ChosenHeadlessScreen() {
  // Made on first use and never destroyed: exit hooks may still use it.
  static HeadlessScreen* const screen = []() -> HeadlessScreen* {
    const std::string display = dos::GetEnv("TIVA_DISPLAY");
    const std::string choice = rtl::UpCaseLatin(display);
    if (choice.empty() || choice == "WINDOW") return nullptr;
    if (choice != "HEADLESS")
      dos::BadSetting("TIVA_DISPLAY", display, rtl::tr("expected window or headless"));
    ParsedScript script = ParseKeyScript(read_script());
    if (!script.error.empty()) script_failure("TIVA_KEYS: " + script.error);
    return new HeadlessScreen(std::move(script.steps), host_setting("TIVA_SCREENSHOTS"));
  }();
  return screen;
}

}  // namespace backend
