// The drawing operations: each takes the active page of the screen and the
// current settings and hands the work to the painter.

#include <span>

#include "gfx/graph_state.h"
#include "gfx/saved_image.h"

namespace graph {

using gfx::Graph;

void PutPixel(int x, int y, int color) {
  // GraphStarted() also records grNoInitGraph when it returns false, so a skipped call still shows
  // up in GraphResult.
  if (gfx::GraphStarted()) Graph().painter().pixel(x, y, color);
}

int GetPixel(int x, int y) {
  return gfx::GraphStarted() ? Graph().painter().get(x, y) : 0;
}

void Line(int x1, int y1, int x2, int y2) {
  if (gfx::GraphStarted()) Graph().painter().line(x1, y1, x2, y2, Graph().color);
}

void Rectangle(int x1, int y1, int x2, int y2) {
  if (!gfx::GraphStarted()) return;
  // The painter is built afresh in each call because it captures the active page, which
  // SetActivePage may have changed since.
  gfx::Painter painter = Graph().painter();
  const unsigned color = Graph().color;
  painter.line(x1, y1, x2, y1, color);
  painter.line(x2, y1, x2, y2, color);
  painter.line(x2, y2, x1, y2, color);
  painter.line(x1, y2, x1, y1, color);
}

void Bar(int x1, int y1, int x2, int y2) {
  if (gfx::GraphStarted()) Graph().painter().bar(x1, y1, x2, y2, Graph().fill_brush());
}

// The horizontal radius stays as given and the vertical one is scaled, rounding toward zero:
// radius 100 with the ratio 7750 to 10000 gives 77 rows.
void Circle(int x, int y, int radius) {
  if (!gfx::GraphStarted()) return;
  const gfx::ModeInfo& mode = Graph().screen->mode;
  // Square pixels (VGA) need no division.
  const int y_radius =
      mode.x_aspect == mode.y_aspect ? radius : radius * mode.x_aspect / mode.y_aspect;
  Graph().painter().ellipse(x, y, radius, y_radius, Graph().color);
}

void FillEllipse(int x, int y, int x_radius, int y_radius) {
  if (gfx::GraphStarted())
    Graph().painter().fill_ellipse(x, y, x_radius, y_radius, Graph().fill_brush(), Graph().color);
}

void FillPoly(int num_points, const PointType* points) {
  // The count is tested before it becomes the span's unsigned size, where a negative number would
  // turn into a huge length.
  if (!gfx::GraphStarted() || num_points <= 0) return;
  Graph().painter().fill_polygon(std::span(points, num_points), Graph().fill_brush(),
                                 Graph().color);
}

void OutTextXY(int x, int y, std::string_view cp866_text) {
  if (!gfx::GraphStarted()) return;
  gfx::Painter painter = Graph().painter();
  gfx::DrawText(painter, x, y, cp866_text, Graph().color, Graph().justify);
}

unsigned ImageSize(int x1, int y1, int x2, int y2) {
  // Depends on the corners alone, so a program can size its buffer before graphics is started.
  return static_cast<unsigned>(gfx::SavedImageSize(x1, y1, x2, y2));
}

void GetImage(int x1, int y1, int x2, int y2, void* bitmap) {
  if (gfx::GraphStarted()) gfx::SaveImage(Graph().painter(), x1, y1, x2, y2, bitmap);
}

void PutImage(int x, int y, const void* bitmap, int op) {
  if (!gfx::GraphStarted()) return;
  // The cast to PutOp below relies on this check: 0 to 4 pass, while 5 sets grError and leaves the
  // page as it was.
  if (op < NormalPut || op > NotPut) {
    Graph().result = grError;
    return;
  }
  gfx::Painter painter = Graph().painter();
  gfx::RestoreImage(painter, x, y, bitmap, static_cast<gfx::PutOp>(op));
}

void ClearViewPort() {
  // Index 0 is enough whatever the background colour, since SetBkColor changes what palette entry
  // 0 shows and not the pixels.
  if (gfx::GraphStarted()) Graph().screen->fb.fill(Graph().active_page, 0);
}

void ClearDevice() {
  ClearViewPort();
}

}  // namespace graph
