#pragma once
// A console device for tests: keys come from a list, written text is
// kept, and waits move the virtual clock. While a test runs it is the
// current device, on a blank screen with an empty keyboard queue.

#include <gtest/gtest.h>

#include <deque>
#include <string>

#include "dos/clock.h"
#include "text/console_device.h"
#include "text/keyboard.h"
#include "text/text_screen.h"

namespace kit_test {

class FakeConsole : public crt::ConsoleDevice {
 public:
  std::deque<crt::Key> keys;
  std::string written;
  bool echoes = true;
  bool input_open = false;  // whether an empty key list means "nothing yet" or "ended"

  bool pump(int) override {
    if (crt::QueuedKeys() == 0 && !keys.empty()) {
      crt::PushKey(keys.front());
      keys.pop_front();
    }
    return crt::QueuedKeys() > 0 || input_open;
  }
  void text_written(std::string_view bytes) override { written.append(bytes); }
  bool echoes_input() const override { return echoes; }
  void idle(int ms) override { dos::AdvanceVirtualClock(ms); }

  void type(std::string_view text) {
    for (char c : text) keys.push_back({static_cast<unsigned char>(c), 0});
  }
  void extended(unsigned char code) { keys.push_back({0, code}); }
};

class ConsoleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    crt::Screen() = crt::TextScreen{};
    crt::FlushKeyboard();
    crt::SetDevice(&console);
  }
  void TearDown() override { crt::SetDevice(nullptr); }

  // Row y (1-based) of the screen as text, trailing blanks removed.
  static std::string Row(int y) {
    std::string text;
    for (const auto& cell : crt::Screen().cells[y - 1]) text += static_cast<char>(cell.ch);
    return text.substr(0, text.find_last_not_of(' ') + 1);
  }

  FakeConsole console;
};

}  // namespace kit_test
