// The settings of the graphics operations: colours, fills, text
// justification, pages and what the mode reports of itself.

#include "gfx/font.h"
#include "gfx/graph_state.h"

namespace graph {

using gfx::Graph;

// Settings may be changed before graphics starts; InitGraph resets them.

int GetMaxX() {
  // The highest coordinate, not the size: a width of 640 gives 639.
  return gfx::GraphStarted() ? Graph().screen->mode.width - 1 : 0;
}
int GetMaxY() {
  return gfx::GraphStarted() ? Graph().screen->mode.height - 1 : 0;
}
int GetMaxColor() {
  return gfx::GraphStarted() ? Graph().screen->mode.colors - 1 : 0;
}

void GetAspectRatio(int& x_aspect, int& y_aspect) {
  // Before graphics starts, the values are the defaults of an empty ModeInfo.
  const gfx::ModeInfo mode = gfx::GraphStarted() ? Graph().screen->mode : gfx::ModeInfo{};
  x_aspect = mode.x_aspect;
  y_aspect = mode.y_aspect;
}

void SetColor(int color) {
  Graph().color = color;
}
int GetColor() {
  return Graph().color;
}

void SetBkColor(int color) {
  auto& g = Graph();
  // Stored as passed, even when the palette is left alone, so GetBkColor returns it unmasked.
  g.bk_color = color;
  // A two-colour mode keeps black and white.
  if (!gfx::GraphStarted() || g.screen->mode.colors == 2) return;
  // Only the low four bits choose the colour: 17 shows standard colour 1. Pixels keep index 0, so
  // nothing is redrawn and the screen must be marked as changed here.
  g.screen->palette.entries[0] = gfx::kStandardColors[color & 15];
  g.screen->touch();
}

int GetBkColor() {
  return Graph().bk_color;
}

void SetFillStyle(int pattern, int color) {
  // A rejected style leaves the earlier style and colour in force. UserFill passes and selects the
  // pattern last stored by SetFillPattern.
  if (pattern < EmptyFill || pattern > UserFill) {
    Graph().result = grError;
    return;
  }
  Graph().fill_style = pattern;
  Graph().fill_color = color;
}

void SetFillPattern(const FillPatternType& pattern, int color) {
  Graph().user_pattern = pattern;
  Graph().fill_style = UserFill;
  Graph().fill_color = color;
}

void GetFillSettings(FillSettingsType& fill) {
  fill.pattern = Graph().fill_style;
  fill.color = Graph().fill_color;
}

void GetFillPattern(FillPatternType& pattern) {
  // This is the user's pattern even while a standard style is selected.
  pattern = Graph().user_pattern;
}

void SetTextJustify(int horiz, int vert) {
  if (horiz < LeftText || horiz > RightText || vert < BottomText || vert > TopText) {
    Graph().result = grError;
    return;
  }
  Graph().justify = {horiz, vert};
}

void GetTextSettings(TextSettingsType& settings) {
  // Only the justification is kept as state; font, direction and size are reported as their
  // defaults.
  settings = TextSettingsType{};
  settings.horiz = Graph().justify.horizontal;
  settings.vert = Graph().justify.vertical;
}

int TextWidth(std::string_view cp866_text) {
  // Code page 866 has one byte per character, so "ABC" is 3 × 8 = 24 pixels wide.
  return gfx::kGlyphWidth * static_cast<int>(cp866_text.size());
}

int TextHeight(std::string_view /*cp866_text*/) {
  return gfx::kGlyphHeight;
}

void SetActivePage(int page) {
  if (!gfx::GraphStarted()) return;
  if (page < 0 || page >= Graph().screen->fb.pages()) {
    Graph().result = grError;
    return;
  }
  Graph().active_page = page;
  // The painter must be aimed anew whenever the active page changes, or drawing would not follow
  // it.
  Graph().aim_painter();
}

void SetVisualPage(int page) {
  if (!gfx::GraphStarted()) return;
  auto& screen = *Graph().screen;
  if (page < 0 || page >= screen.fb.pages()) {
    Graph().result = grError;
    return;
  }
  // Drawing stays on the active page, so a picture can be prepared there while another page is
  // shown.
  screen.visual_page = page;
  screen.touch();
}

}  // namespace graph
