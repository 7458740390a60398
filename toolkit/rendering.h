#pragma once
// The two renderings of the toolkit: graphics modes 0 and 4 (Hercules, CGA
// high resolution) have two colours and get the two-colour rendering,
// every other mode the colour rendering. And the rule that every drawing
// procedure leaves the drawing colour and fill as it found them.

#include "gfx/graph.h"

namespace tiva {

// True while the toolkit draws in two colours: in modes 0 and 4 of
// state.M, unless colour rendering is kept for every mode.
bool TwoColour();

// The student viewer draws its frame and panels in colour whatever its
// mode; the console leaves this off.
void KeepColourRenderingInEveryMode(bool keep);

// Saves the drawing colour and fill settings; restores them when it goes
// out of scope.
class KeepColourAndFill {
 public:
  KeepColourAndFill();
  ~KeepColourAndFill();
  KeepColourAndFill(const KeepColourAndFill&) = delete;
  KeepColourAndFill& operator=(const KeepColourAndFill&) = delete;

 private:
  int color_;
  graph::FillSettingsType fill_;
  graph::FillPatternType pattern_;
};

}  // namespace tiva
