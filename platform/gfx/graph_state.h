#pragma once
// What the graphics operations keep between calls: the screen and its
// display while graphics is started, and the drawing settings.

#include <memory>
#include <optional>

#include "gfx/display.h"
#include "gfx/graph.h"
#include "gfx/painter.h"
#include "gfx/screen.h"
#include "gfx/text_drawing.h"

namespace gfx {

struct GraphState {
  std::unique_ptr<Screen> screen;  // null while graphics is not started
  std::unique_ptr<Display> display;
  Adapter adapter = Adapter::kVga;
  int exit_hook = 0;
  int result = graph::grOk;

  int color = graph::White;
  int bk_color = graph::Black;
  int fill_style = graph::SolidFill;
  int fill_color = graph::White;
  FillPattern user_pattern{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF};
  Justify justify{graph::LeftText, graph::TopText};
  int active_page = 0;

  // The settings InitGraph and SetGraphMode start with.
  void reset_settings();
  // The painter of the active page, kept while graphics is started so
  // that an operation finds it in place rather than making one each time.
  Painter& painter() { return *active_painter; }
  void aim_painter() { active_painter.emplace(screen->fb, active_page, screen->color_mask()); }
  std::optional<Painter> active_painter;
  Brush fill_brush() const;
};

// The one state, constant-initialised so that reaching it costs nothing.
extern constinit GraphState graph_state;
inline GraphState& Graph() {
  return graph_state;
}

// Whether graphics is started. An operation called before InitGraph or
// after CloseGraph does nothing and leaves grNoInitGraph to GraphResult.
inline bool GraphStarted() {
  if (Graph().screen) return true;
  Graph().result = graph::grNoInitGraph;
  return false;
}

}  // namespace gfx
