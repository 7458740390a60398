#pragma once
// The console's screen for benchmarks: the headless EGA screen on the
// virtual clock, with the console state's driver and mode and its centred
// text, as the console sets them at start-up.

#include <stdlib.h>

#include "gfx/graph.h"
#include "toolkit/state.h"

namespace bench_support {

inline void StartConsoleScreen() {
  ::setenv("TIVA_DISPLAY", "headless", 1);
  ::setenv("TIVA_CLOCK", "virtual", 1);
  ::setenv("TIVA_ADAPTER", "EGA", 1);
  int driver = graph::EGA, mode = graph::EGAHi;
  graph::InitGraph(driver, mode, "");
  tiva::state.D = driver;
  tiva::state.M = mode;
  graph::SetTextJustify(graph::CenterText, graph::CenterText);
}

}  // namespace bench_support
