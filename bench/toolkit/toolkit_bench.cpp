// How fast the console draws: a screen saver step (one erasing ellipse and
// one bolt), the screen frame, a menu button, on the headless EGA screen.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include "gfx/graph.h"
#include "text/console_device.h"
#include "text/keyboard.h"
#include "toolkit/controls.h"
#include "toolkit/key_wait.h"
#include "toolkit/panel.h"
#include "toolkit/state.h"

namespace {

// Ends the saver with a key after a set number of looks at the keyboard,
// one look per saver step.
class KeyAfterPolls : public crt::ConsoleDevice {
 public:
  long polls_left = 0;
  bool pump(int) override {
    if (--polls_left == 0) crt::PushChar(' ');
    return true;
  }
  void text_written(std::string_view) override {}
  void idle(int) override {}
};

class Screen {
 public:
  Screen() {
    ::setenv("TIVA_DISPLAY", "headless", 1);
    ::setenv("TIVA_ADAPTER", "EGA", 1);
    int driver = graph::EGA, mode = graph::EGAHi;
    graph::InitGraph(driver, mode, "");
    tiva::state.M = mode;
    previous_ = crt::SetDevice(&keys);
  }
  ~Screen() {
    crt::SetDevice(previous_);
    graph::CloseGraph();
  }
  KeyAfterPolls keys;

 private:
  crt::ConsoleDevice* previous_;
};

void SaverSteps(benchmark::State& bench) {
  Screen screen;
  constexpr long kSteps = 10'000;
  for (auto _ : bench) {
    screen.keys.polls_left = kSteps;
    tiva::StarScreen();
    crt::FlushKeyboard();
  }
  bench.SetItemsProcessed(bench.iterations() * kSteps);
}
BENCHMARK(SaverSteps)->Unit(benchmark::kMillisecond);

void ScreenFrame(benchmark::State& bench) {
  Screen screen;
  for (auto _ : bench) tiva::DrawIndicator(0, 0, graph::GetMaxX(), graph::GetMaxY(), 5);
}
BENCHMARK(ScreenFrame)->Unit(benchmark::kMicrosecond);

void MenuButton(benchmark::State& bench) {
  Screen screen;
  tiva::Button button;
  button.X1 = 200;
  button.Y1 = 40;
  button.X2 = 440;
  button.Y2 = 60;
  button.Color_Bk = 3;
  button.Message = "Linear algorithms";
  for (auto _ : bench) button.Show();
}
BENCHMARK(MenuButton)->Unit(benchmark::kMicrosecond);

}  // namespace
