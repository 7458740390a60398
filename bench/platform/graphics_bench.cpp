// The hot paths of the graphics screen, drawn through the operations the
// programs call, on the console's 640×350 screen. Run in a window when a
// display is there (the frame benchmark needs one), else headless:
//   xvfb-run -s "-screen 0 1024x768x24" build/bench/graphics_bench
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstring>
#include <vector>

#include "core/cp866.h"
#include "gfx/graph.h"
#include "text/crt.h"

namespace {

using namespace graph;
using namespace rtl::literals;

// Graphics started once for all benchmarks, in EGA 640×350 as the console runs.
void Start() {
  static const bool started = [] {
    if (!getenv("DISPLAY")) {
      setenv("TIVA_DISPLAY", "headless", 1);
      setenv("TIVA_KEYS", "wait 1000000000", 1);  // polls find no key for a long time
    }
    int driver = EGA, mode = EGAHi;
    InitGraph(driver, mode, "");
    return GraphResult() == grOk;
  }();
  if (!started) std::abort();
}

// Pseudo-random points, the same in every run.
struct Points {
  unsigned state = 12345;
  int next(int range) {
    state = state * 1103515245u + 12345u;
    return static_cast<int>((state >> 16) % static_cast<unsigned>(range));
  }
};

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
  Points p;
  SetColor(White);
  for (auto _ : state) Line(p.next(640), p.next(350), p.next(640), p.next(350));
}
BENCHMARK(BM_LineRandom);

void BM_FillEllipseBoltHead(benchmark::State& state) {
  Start();
  Points p;
  SetColor(Black);
  SetFillStyle(SolidFill, Cyan);
  for (auto _ : state) FillEllipse(p.next(640), p.next(350), 5, 3);
}
BENCHMARK(BM_FillEllipseBoltHead);

void BM_FillEllipseLarge(benchmark::State& state) {
  Start();
  SetColor(Black);
  SetFillStyle(SolidFill, Cyan);
  for (auto _ : state) FillEllipse(320, 175, 150, 116);
}
BENCHMARK(BM_FillEllipseLarge);

// One step of the screen saver: erase the oldest of 20 bolts with a black
// disc, draw a new bolt (head, slot, shade, three highlights); with
// poll_keys, also ask KeyPressed as the saver's loop does, which lets the
// window take host events and show a frame when one is due.
void ScreenSaverSteps(benchmark::State& state, bool poll_keys) {
  Start();
  SetActivePage(1);
  SetVisualPage(1);
  Points p;
  PointType slots[20] = {};
  int i = 0;
  for (auto _ : state) {
    if (poll_keys) benchmark::DoNotOptimize(crt::KeyPressed());
    PointType& slot = slots[i];
    SetFillStyle(SolidFill, Black);
    SetColor(Black);
    FillEllipse(slot.x, slot.y, 5, 3);
    slot = {p.next(640), p.next(350)};
    const int x = slot.x, y = slot.y;
    SetFillStyle(SolidFill, Cyan);
    FillEllipse(x, y, 5, 3);
    Line(x + 2, y - 2, x - 2, y + 2);
    SetColor(DarkGray);
    Line(x + 3, y - 2, x - 1, y + 2);
    PutPixel(x - 2, y - 1, White);
    PutPixel(x - 3, y, White);
    PutPixel(x - 1, y - 1, White);
    i = (i + 1) % 20;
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

// A frame shown in the window: the page through the palette into the
// window's texture, scaled, presented. A delay of 0 is a wait, which shows
// the changed picture at once.
void BM_PresentFrame(benchmark::State& state) {
  Start();
  if (!getenv("DISPLAY")) {
    state.SkipWithError("no display: run under xvfb-run for this one");
    return;
  }
  int color = 0;
  for (auto _ : state) {
    PutPixel(0, 0, ++color);
    crt::Delay(0);
  }
}
BENCHMARK(BM_PresentFrame);

}  // namespace

BENCHMARK_MAIN();
