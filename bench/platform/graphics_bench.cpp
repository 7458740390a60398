// The hot paths of the graphics screen, drawn through the operations the
// programs call, on the console's 640×350 screen. Run in a window when a
// display is there (the frame benchmark needs one), else headless:
//   bench/support/on_own_display.sh build/bench/graphics_bench
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstring>
#include <vector>

#include "core/cp866.h"
#include "dos/random.h"
#include "gfx/graph.h"
#include "text/crt.h"
#include "toolkit/star_field.h"
#include "toolkit/state.h"

namespace {

using namespace graph;
using namespace rtl::literals;

// Graphics started once for all benchmarks, in EGA 640×350 as the console
// runs, and random points the same in every run.
void Start() {
  static const bool started = [] {
    if (!getenv("DISPLAY")) {
      setenv("TIVA_DISPLAY", "headless", 1);
      setenv("TIVA_KEYS", "wait 1000000000", 1);  // polls find no key for a long time
    }
    setenv("TIVA_SEED", "1", 1);
    dos::Randomize();
    int driver = EGA, mode = EGAHi;
    InitGraph(driver, mode, "");
    tiva::state.M = EGAHi;
    return GraphResult() == grOk;
  }();
  if (!started) std::abort();
}

void BM_BarFullScreenSolid(benchmark::State& state) {
  Start();
  SetFillStyle(SolidFill, LightBlue);
  for (auto _ : state) Bar(0, 0, 639, 349);
  state.SetBytesProcessed(state.iterations() * 640 * 350);
}
BENCHMARK(BM_BarFullScreenSolid);

void BM_MemsetFullScreen(benchmark::State& state) {
  std::vector<unsigned char> page(640 * 350);
  for (auto _ : state) {
    std::memset(page.data(), 9, page.size());
    benchmark::DoNotOptimize(page.data());
    benchmark::ClobberMemory();
  }
  state.SetBytesProcessed(state.iterations() * 640 * 350);
}
BENCHMARK(BM_MemsetFullScreen);

void BM_BarFullScreenCloseDots(benchmark::State& state) {
  Start();
  SetFillStyle(CloseDotFill, Yellow);
  for (auto _ : state) Bar(0, 0, 639, 349);
  state.SetBytesProcessed(state.iterations() * 640 * 350);
}
BENCHMARK(BM_BarFullScreenCloseDots);

void BM_ButtonBar(benchmark::State& state) {
  Start();
  SetFillStyle(SolidFill, Cyan);
  for (auto _ : state) Bar(200, 40, 440, 60);
}
BENCHMARK(BM_ButtonBar);

void BM_LineRandom(benchmark::State& state) {
  Start();
  SetColor(White);
  for (auto _ : state) Line(dos::Random(640), dos::Random(350), dos::Random(640), dos::Random(350));
}
BENCHMARK(BM_LineRandom);

void BM_FillEllipseBoltHead(benchmark::State& state) {
  Start();
  SetColor(Black);
  SetFillStyle(SolidFill, Cyan);
  for (auto _ : state) FillEllipse(dos::Random(640), dos::Random(350), 5, 3);
}
BENCHMARK(BM_FillEllipseBoltHead);

void BM_FillEllipseLarge(benchmark::State& state) {
  Start();
  SetColor(Black);
  SetFillStyle(SolidFill, Cyan);
  for (auto _ : state) FillEllipse(320, 175, 150, 116);
}
BENCHMARK(BM_FillEllipseLarge);

// Steps of the console's screen saver (tiva::StarField); with poll_keys,
// also ask KeyPressed as the saver's loop does, which lets the window take
// host events and show a frame when one is due.
void ScreenSaverSteps(benchmark::State& state, bool poll_keys) {
  Start();
  SetActivePage(1);
  SetVisualPage(1);
  tiva::StarField field;
  for (auto _ : state) {
    if (poll_keys) benchmark::DoNotOptimize(crt::KeyPressed());
    field.step();
  }
  SetActivePage(0);
  SetVisualPage(0);
}
void BM_ScreenSaverStep(benchmark::State& state) {
  ScreenSaverSteps(state, false);
}
BENCHMARK(BM_ScreenSaverStep);
void BM_ScreenSaverStepWithKeyPoll(benchmark::State& state) {
  ScreenSaverSteps(state, true);
}
BENCHMARK(BM_ScreenSaverStepWithKeyPoll);

void BM_OutTextXYCentred(benchmark::State& state) {
  Start();
  SetTextJustify(CenterText, CenterText);
  SetColor(Yellow);
  for (auto _ : state) OutTextXY(320, 175, "Вы действительно хотите"_cp);
  SetTextJustify(LeftText, TopText);
}
BENCHMARK(BM_OutTextXYCentred);

// The menu arrow's move: put back the square under it, save the square at
// the new place.
void BM_SaveRestoreSquare21(benchmark::State& state) {
  Start();
  std::vector<unsigned char> under(ImageSize(0, 0, 20, 20));
  GetImage(300, 100, 320, 120, under.data());
  for (auto _ : state) {
    PutImage(300, 100, under.data(), NormalPut);
    GetImage(300, 130, 320, 150, under.data());
  }
}
BENCHMARK(BM_SaveRestoreSquare21);

// A changed frame shown in the window: the page through the palette,
// enlarged to the window and handed to the window system. Each iteration
// waits long enough for a frame to be shown; the program's processor time
// (the CPU column) is what showing it costs the drawing.
void BM_PresentFrame(benchmark::State& state) {
  Start();
  if (!getenv("DISPLAY")) {
    state.SkipWithError("no display: run under bench/support/on_own_display.sh for this one");
    return;
  }
  int color = 0;
  for (auto _ : state) {
    PutPixel(0, 0, ++color);
    crt::Delay(20);
  }
}
BENCHMARK(BM_PresentFrame)->MeasureProcessCPUTime()->Iterations(200);

}  // namespace

BENCHMARK_MAIN();
