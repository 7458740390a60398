// How long the menu arrow takes to move one step (the square under it put
// back, the new square saved, the arrow drawn) and how long the graphics
// viewer takes to read and draw a page of material, on the EGA screen of
// the headless display.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "gfx/graph.h"
#include "support/console_screen.h"
#include "toolkit/chooser/arrow.h"
#include "toolkit/chooser/menu_layout.h"
#include "toolkit/edition.h"
#include "toolkit/state.h"
#include "toolkit/viewer/material_pages.h"
#include "toolkit/viewer/viewers.h"

namespace {

using tiva::state;

// The problem menu's 24 buttons, the arrow on the first one.
void ArrowStep(benchmark::State& run) {
  bench_support::StartConsoleScreen();
  const auto layout =
      tiva::LayOutMenu(1, {40, 280, 40, 60, 22, 24}, tiva::kTiva, {graph::GetMaxX() + 1, 350});
  for (int i = 1; i <= 24; ++i) {
    tiva::Button& b = state.Our;
    b.X1 = layout.Coord[i].X1;
    b.Y1 = layout.Coord[i].Y1;
    b.X2 = layout.Coord[i].X2;
    b.Y2 = layout.Coord[i].Y2;
    b.Color_Bk = 3;
    b.Message = "Problem " + std::to_string(i);
    b.Show();
  }
  state.Arrow.resize(graph::ImageSize(0, 0, 20, 20));
  state.X_Arrow = 180;
  state.Y_Arrow = 50;
  tiva::PlaceArrow(tiva::state.Arrow);
  bool down = true;
  for (auto _ : run) {
    tiva::StepArrow(down ? tiva::ArrowStep::kDown : tiva::ArrowStep::kUp, layout.Interval,
                    tiva::state.Arrow);
    down = !down;
  }
  graph::CloseGraph();
}
BENCHMARK(ArrowStep);

// A material file of 10 pages of 80-character lines, paged forward.
void MaterialPage(benchmark::State& run) {
  bench_support::StartConsoleScreen();
  const auto file = std::filesystem::temp_directory_path() / "material_road_bench.dan";
  {
    std::ofstream out(file, std::ios::binary);
    for (int i = 0; i < 210; ++i) out << std::string(76, 'a' + i % 26) << i % 10 << "\r\n";
  }
  tiva::MaterialPages pages(file.string());
  for (auto _ : run) {
    pages.next_page();
    if (pages.lines_read() >= 210) pages.previous_page();
    tiva::DrawMaterialPage(pages);
  }
  pages.close();
  std::filesystem::remove(file);
  graph::CloseGraph();
}
BENCHMARK(MaterialPage);

}  // namespace

BENCHMARK_MAIN();
