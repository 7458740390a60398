/*
 * Joins the console device to the process's standard input and output, choosing a terminal or a
 * plain class for each side separately, so piped input can go with output to a terminal. The
 * single device is built on first use and shows pending output before it waits for input or
 * sleeps. A signal that interrupts a wait leads to a check for a stop request, after which the
 * wait goes on for the time left. At exit a hook shows the last output and gives the terminal
 * back.
 */
#include "backend/terminal/host_console.h"

#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <memory>

#include "backend/terminal/host_io.h"
#include "backend/terminal/pipe_input.h"
#include "backend/terminal/plain_output.h"
#include "backend/terminal/terminal_guard.h"
#include "backend/terminal/terminal_input.h"
#include "backend/terminal/terminal_output.h"
#include "core/runtime_error.h"
#include "core/stop_signals.h"
#include "dos/clock.h"
#include "text/keyboard.h"

namespace crt {
namespace {

using Clock = std::chrono::steady_clock;

// Whole milliseconds, rounded down; a passed deadline gives 0, since pump takes -1 as a wait
// without end.
int MsLeft(Clock::time_point deadline) {
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
  return left.count() > 0 ? static_cast<int>(left.count()) : 0;
}

class HostConsoleDevice : public ConsoleDevice {
 public:
  HostConsoleDevice(std::unique_ptr<HostInput> input, std::unique_ptr<HostOutput> output)
      : input_(std::move(input)), output_(std::move(output)) {
    // The order matters: the last output is presented before the terminal is left, and ended()
    // comes after both.
    rtl::AddExitHook([this] {
      output_->present();
      terminal_guard::Leave();
      output_->ended();
    });
  }

  // True means a key or a timeout, so the caller must look at the queue to tell them apart; false
  // means the input has ended.
  bool pump(int timeout_ms) override {
    if (dos::ClockIsVirtual() && timeout_ms > 0) {
      // The virtual clock moves at once by the time waited, as in a delay.
      if (!pump(0)) return false;
      // A key already waiting ends the wait at once, so no virtual time passes.
      if (QueuedKeys() == 0) dos::AdvanceVirtualClock(timeout_ms);
      return true;
    }
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeout_ms);
    for (;;) {
      output_->present();
      // Worked out anew each turn: a 1000 ms wait interrupted after 300 ms goes on for 700.
      const int wait_ms = timeout_ms < 0 ? -1 : MsLeft(deadline);
      switch (input_->pump(wait_ms)) {
        case HostInput::Result::kKey:
        case HostInput::Result::kTimeout:
          return true;
        case HostInput::Result::kEnded:
          return false;
        case HostInput::Result::kInterrupted:
          rtl::StopIfSignalled();
          break;
      }
    }
  }

  void text_written(std::string_view bytes) override { output_->text_written(bytes); }
  void screen_changed() override { output_->screen_changed(); }
  bool echoes_input() const override { return input_->typed_by_person(); }

  void idle(int ms) override {
    output_->present();
    if (dos::ClockIsVirtual()) {
      dos::AdvanceVirtualClock(ms);
      return;
    }
    const auto deadline = Clock::now() + std::chrono::milliseconds(ms);
    for (int left = ms; left > 0; left = MsLeft(deadline)) {
      // For example, 1500 ms becomes 1 s and 500,000,000 ns, as nanoseconds must stay below a full
      // second.
      const timespec pause{left / 1000, (left % 1000) * 1'000'000L};
      if (::nanosleep(&pause, nullptr) != 0 && errno == EINTR) {
        rtl::StopIfSignalled();
        output_->present();
      }
    }
  }

 private:
  std::unique_ptr<HostInput> input_;
  std::unique_ptr<HostOutput> output_;
};

std::unique_ptr<HostInput> MakeInput() {
  if (::isatty(STDIN_FILENO)) return std::make_unique<TerminalInput>(STDIN_FILENO);
  return std::make_unique<PipeInput>(STDIN_FILENO);
}

std::unique_ptr<HostOutput> MakeOutput() {
  if (::isatty(STDOUT_FILENO)) return std::make_unique<TerminalOutput>(STDOUT_FILENO);
  return std::make_unique<PlainOutput>(stdout);
}

}  // namespace

ConsoleDevice& HostConsole() {
  // Made on first use and never destroyed: exit hooks still use it.
  static auto* device = new HostConsoleDevice(MakeInput(), MakeOutput());
  return *device;
}

}  // namespace crt
