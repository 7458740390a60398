#pragma once
// Tests that draw: graphics started on the headless screen of the adapter
// given (EGA for the colour rendering, CGA and HERC for the two-colour
// one), the console's graphics settings in force, and a console device
// whose keys come at set times of a virtual clock.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <cstdint>
#include <deque>
#include <functional>
#include <string_view>
#include <vector>

#include "dos/clock.h"
#include "gfx/font.h"
#include "gfx/graph.h"
#include "gfx/mouse_driver.h"
#include "text/console_device.h"
#include "text/keyboard.h"
#include "toolkit/edition.h"
#include "toolkit/state.h"

namespace kit_test {

// Keys released when the virtual clock reaches their time. A wait for a
// key moves the clock on to the next one; with none left the input ends.
// A close of the window counts as one of them.
class TimedKeys : public crt::ConsoleDevice {
 public:
  void at(std::int64_t ms, crt::Key key) { keys_.push_back({ms, key}); }
  void close(std::int64_t ms) { keys_.push_back({ms, {}, true}); }
  void type(std::int64_t ms, unsigned char ch) { at(ms, {ch, 0}); }
  void extended(std::int64_t ms, unsigned char code) { at(ms, {0, code}); }
  // Called on every look at the keyboard, and on every delay and every
  // sleep until input, to watch the screen meanwhile.
  std::function<void()> on_pump;
  std::function<void()> on_idle;

  bool pump(int timeout_ms) override {
    if (on_pump) on_pump();
    if (timeout_ms != 0 && on_idle) {
      // A button that changes meanwhile ends the sleep, as a click does.
      const int buttons = gfx::Mouse().buttons;
      on_idle();
      if (gfx::Mouse().buttons != buttons) return true;
    }
    if (crt::QueuedKeys() > 0) return true;
    if (keys_.empty()) {
      // A wait for a key that will never come ends; one with a limit sleeps to it.
      if (timeout_ms > 0) dos::AdvanceVirtualClock(timeout_ms);
      return timeout_ms >= 0;
    }
    if (timeout_ms != 0 && dos::NowMs() < keys_.front().at_ms) {
      const std::int64_t until_key = keys_.front().at_ms - dos::NowMs();
      dos::AdvanceVirtualClock(timeout_ms < 0 ? until_key
                                              : std::min<std::int64_t>(until_key, timeout_ms));
    }
    if (dos::NowMs() >= keys_.front().at_ms) {
      const Timed next = keys_.front();
      keys_.pop_front();
      if (next.close)
        crt::RequestClose();
      else
        crt::PushKey(next.key);
    }
    return true;
  }
  void text_written(std::string_view) override {}
  void idle(int ms) override {
    if (on_idle) on_idle();
    dos::AdvanceVirtualClock(ms);
  }

 private:
  struct Timed {
    std::int64_t at_ms;
    crt::Key key;
    bool close = false;
  };
  std::deque<Timed> keys_;
};

class GraphicsTest : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    ::setenv("TIVA_CLOCK", "virtual", 0);
    ::setenv("TIVA_DISPLAY", "headless", 1);
    ::setenv("TIVA_ADAPTER", GetParam(), 1);
    ASSERT_TRUE(dos::ClockIsVirtual());
    tiva::ResetState();
    tiva::SelectEdition(tiva::kTiva);
    int driver = graph::Detect, mode = 0;
    graph::DetectGraph(driver, mode);
    if (driver == graph::VGA) {
      driver = graph::EGA;
      mode = graph::EGAHi;
    }
    graph::InitGraph(driver, mode, "");
    ASSERT_EQ(graph::GraphResult(), graph::grOk);
    tiva::state.D = driver;
    tiva::state.M = mode;
    graph::SetTextJustify(graph::CenterText, graph::CenterText);
    crt::FlushKeyboard();
    previous_device_ = crt::SetDevice(&keys);
  }
  void TearDown() override {
    crt::SetDevice(previous_device_);
    graph::CloseGraph();
  }

  bool two_colour() const { return tiva::state.M == 0 || tiva::state.M == 4; }
  // White as the screen shows it: 15, or 1 in the two-colour modes.
  int white() const { return two_colour() ? 1 : 15; }

  // Every pixel of the active page.
  static std::vector<std::uint8_t> Snapshot() {
    std::vector<std::uint8_t> pixels;
    for (int y = 0; y <= graph::GetMaxY(); ++y)
      for (int x = 0; x <= graph::GetMaxX(); ++x)
        pixels.push_back(static_cast<std::uint8_t>(graph::GetPixel(x, y)));
    return pixels;
  }

  // Whether `text` stands whole on the active page with the top left of
  // its first 8 × 8 cell somewhere in (x1, y1)-(x2, y2): every pixel of
  // its cells has the colour `letters` where the glyph has a dot and
  // `background` where it has none. A text partly off the screen, on a
  // bevel or under another drawing is not whole.
  static bool ShowsWholeText(std::string_view text, int letters, int background, int x1, int y1,
                             int x2, int y2) {
    const int width = gfx::kGlyphWidth * static_cast<int>(text.size());
    const auto whole_at = [&](int left, int top) {
      if (left < 0 || top < 0 || left + width - 1 > graph::GetMaxX() ||
          top + gfx::kGlyphHeight - 1 > graph::GetMaxY())
        return false;
      for (std::size_t i = 0; i < text.size(); ++i)
        for (int row = 0; row < gfx::kGlyphHeight; ++row)
          for (int col = 0; col < gfx::kGlyphWidth; ++col) {
            const bool dot =
                gfx::kFont8x8[static_cast<unsigned char>(text[i])][row] & (0x80 >> col);
            const int x = left + gfx::kGlyphWidth * static_cast<int>(i) + col;
            if (graph::GetPixel(x, top + row) != (dot ? letters : background)) return false;
          }
      return true;
    };
    for (int top = y1; top <= y2; ++top)
      for (int left = x1; left <= x2; ++left)
        if (whole_at(left, top)) return true;
    return false;
  }

  TimedKeys keys;

 private:
  crt::ConsoleDevice* previous_device_ = nullptr;
};

inline const char* const kColour[] = {"EGA"};
inline const char* const kTwoColour[] = {"CGA", "HERC"};
inline const char* const kEveryAdapter[] = {"EGA", "CGA", "HERC"};

}  // namespace kit_test
