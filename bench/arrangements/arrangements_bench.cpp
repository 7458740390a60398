// How fast arrangements draws its rows with no delay: each row is a
// cleared screen, twenty discs of eight circles each and a wait of 0 ms.
// Clearing writes only the rows the discs before covered, so a row costs
// about what its discs cost. Drawing goes to the headless screen's
// framebuffer, as in the window. bench/memory_speed compares the row with
// a bare loop.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include "arrangement_row.h"
#include "gfx/graph.h"
#include "row_drawing.h"
#include "text/crt.h"

namespace {

void StartGraphics() {
  static const bool started = [] {
    ::setenv("TIVA_DISPLAY", "headless", 1);
    int driver = graph::Detect, mode = 0;
    graph::InitGraph(driver, mode, "");
    return graph::GraphResult() == graph::grOk;
  }();
  if (!started) std::abort();
}

// Rows of N = 10 and M = 10 in the program's order, as its stepping loop
// draws them; after the last row the order starts again.
void TenAndTenRows(benchmark::State& state) {
  StartGraphics();
  arrangements::ArrangementRow row(10, 10);
  for (auto _ : state) {
    crt::Delay(0);
    if (!row.step()) row = arrangements::ArrangementRow(10, 10);
    arrangements::DrawRow(row);
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(TenAndTenRows);

// The twenty discs of a row without the clearing.
void TwentyDiscs(benchmark::State& state) {
  StartGraphics();
  for (auto _ : state) {
    for (int i = 1; i <= 20; ++i) {
      graph::SetColor(i % 2 == 0 ? graph::Green : graph::Red);
      for (int radius = 1; radius <= 8; ++radius) graph::Circle(16 + (i - 1) * 32, 237, radius);
    }
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(TwentyDiscs);

}  // namespace
