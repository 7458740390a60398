/*
 * Keeps the points in a ring: next_ marks the oldest bolt, whose slot the new one takes.
 */
#include "toolkit/star_field.h"

#include <cstdint>

#include "dos/random.h"
#include "toolkit/bolt.h"

namespace tiva {

StarField::StarField() {
  int x_aspect = 0, y_aspect = 0;
  graph::GetAspectRatio(x_aspect, y_aspect);
  // Multiplied before dividing, as an x_aspect below y_aspect would otherwise truncate to 0.
  erase_y_radius_ = static_cast<int>(static_cast<std::int32_t>(5) * x_aspect / y_aspect);
}

void StarField::step() {
  graph::PointType& star = stars_[next_];
  graph::SetColor(0);
  graph::SetFillStyle(graph::SolidFill, 0);
  // During the first 20 steps the slot still holds (0, 0).
  graph::FillEllipse(star.x, star.y, 5, erase_y_radius_);
  // Design numbers, not scaled to the screen.
  star = {dos::Random(640), dos::Random(350)};
  PutBolt(star.x, star.y);
  next_ = (next_ + 1) % stars_.size();
}

}  // namespace tiva
