#include "toolkit/rendering.h"

#include "toolkit/state.h"

namespace tiva {

bool TwoColour() {
  return state.M == 0 || state.M == 4;
}

KeepColourAndFill::KeepColourAndFill() : color_(graph::GetColor()) {
  graph::GetFillSettings(fill_);
  graph::GetFillPattern(pattern_);
}

KeepColourAndFill::~KeepColourAndFill() {
  graph::SetColor(color_);
  if (fill_.pattern == graph::UserFill)
    graph::SetFillPattern(pattern_, fill_.color);
  else
    graph::SetFillStyle(fill_.pattern, fill_.color);
}

}  // namespace tiva
