/*
 * Puts the drawing settings back to their starting values for the screen's mode, and makes the
 * brush for area fills from the current ones.
 */
#include "gfx/graph_state.h"

namespace gfx {

constinit GraphState graph_state;

void GraphState::reset_settings() {
  const int max_color = screen->mode.colors - 1;
  color = max_color;
  bk_color = graph::Black;
  fill_style = graph::SolidFill;
  fill_color = max_color;
  user_pattern.fill(0xFF);
  justify = {graph::LeftText, graph::TopText};
  active_page = 0;
  // Comes after active_page is set, since the painter keeps its own copy of the page number.
  aim_painter();
  screen->visual_page = 0;
  screen->palette = Palette::ForColors(screen->mode.colors);
  screen->touch();
}

Brush GraphState::fill_brush() const {
  const FillPattern& pattern =
      fill_style == graph::UserFill ? user_pattern : StandardPattern(fill_style);
  return Brush{&pattern, static_cast<std::uint8_t>(fill_color), 0};
}

}  // namespace gfx
