/*
 * Chooses the rendering from state.M and one override flag, and saves and restores the drawing
 * colour and fill.
 */
#include "toolkit/rendering.h"

#include "toolkit/state.h"

namespace tiva {
namespace {
bool colour_in_every_mode = false;
}  // namespace

bool TwoColour() {
  return !colour_in_every_mode && (state.M == 0 || state.M == 4);
}

void KeepColourRenderingInEveryMode(bool keep) {
  colour_in_every_mode = keep;
}

KeepColourAndFill::KeepColourAndFill() : color_(graph::GetColor()) {
  graph::GetFillSettings(fill_);
  graph::GetFillPattern(pattern_);
}

KeepColourAndFill::~KeepColourAndFill() {
  graph::SetColor(color_);
  // A user-defined pattern needs its saved bytes set again; SetFillStyle selects only predefined
  // patterns.
  if (fill_.pattern == graph::UserFill)
    graph::SetFillPattern(pattern_, fill_.color);
  else
    graph::SetFillStyle(fill_.pattern, fill_.color);
}

}  // namespace tiva
