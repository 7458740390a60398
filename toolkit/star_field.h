#pragma once
// The screen saver's field of bolts on the active page: the 20 newest,
// each step erasing the oldest with a black disc and bolting a new random
// point.

#include <array>
#include <cstddef>

#include "gfx/graph.h"

namespace tiva {

class StarField {
 public:
  // Takes the screen's aspect ratio, for the erasing disc.
  StarField();
  // Erases the oldest bolt and bolts a new random point, in colour and
  // fill 0.
  void step();

 private:
  std::array<graph::PointType, 20> stars_{};
  std::size_t next_ = 0;
  int erase_y_radius_ = 0;
};

}  // namespace tiva
