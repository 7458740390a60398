#pragma once
// The console's screen saver step through the graphics operations, on the
// active page of the 640×350 screen: the oldest of 20 bolts erased with a
// black disc, then a new bolt (head, slot, shade, three highlights) at the
// next pseudo-random point. The points are the same in every run.

#include "gfx/graph.h"

namespace bench_support {

// Pseudo-random points, the same sequence in every run.
class PseudoRandom {
 public:
  int next(int range) {
    state_ = state_ * 1103515245u + 12345u;
    return static_cast<int>((state_ >> 16) % static_cast<unsigned>(range));
  }

 private:
  unsigned state_ = 12345;
};

// A bolt at (x, y) as the saver draws it, outlined in the current colour
// (black in the saver).
inline void DrawBolt(int x, int y) {
  graph::SetFillStyle(graph::SolidFill, graph::Cyan);
  graph::FillEllipse(x, y, 5, 3);
  graph::Line(x + 2, y - 2, x - 2, y + 2);
  graph::SetColor(graph::DarkGray);
  graph::Line(x + 3, y - 2, x - 1, y + 2);
  graph::PutPixel(x - 2, y - 1, graph::White);
  graph::PutPixel(x - 3, y, graph::White);
  graph::PutPixel(x - 1, y - 1, graph::White);
}

class SaverSteps {
 public:
  void step() {
    graph::PointType& star = stars_[next_];
    graph::SetColor(graph::Black);
    graph::SetFillStyle(graph::SolidFill, graph::Black);
    graph::FillEllipse(star.x, star.y, 5, 3);
    star = {random_.next(640), random_.next(350)};
    DrawBolt(star.x, star.y);
    next_ = (next_ + 1) % 20;
  }

 private:
  PseudoRandom random_;
  graph::PointType stars_[20] = {};
  int next_ = 0;
};

}  // namespace bench_support
