/*
 * Computes button rectangles in screen pixels without drawing or touching the console state. A
 * running rectangle starts at the first button, is recorded, then moves on by one pitch, jumping
 * once where a second column begins.
 */
#include "toolkit/chooser/menu_layout.h"

#include "toolkit/design_space.h"

namespace tiva {
namespace {

constexpr int kDesignWidth = 640, kDesignHeight = 350;

bool InRow(int NumProc) {
  return NumProc == kSectionTitlesScreen || NumProc == kNumberPagesScreen ||
         NumProc == kSubgroupFileScreen;
}

bool HasLongList(int NumProc) {
  return NumProc == kTopicsScreen || NumProc == kProblemsScreen ||
         NumProc == kComputerNumbersScreen;
}

}  // namespace

MenuLayout LayOutMenu(int NumProc, const MenuPlacement& p, const Edition& edition,
                      ScreenSize screen) {
  const auto x = [&](int design) {
    return static_cast<int16>(ScaleToScreen(design, screen.width, kDesignWidth));
  };
  const auto y = [&](int design) {
    return static_cast<int16>(ScaleToScreen(design, screen.height, kDesignHeight));
  };

  MenuLayout layout{};
  // Scaled once and then added, so all gaps are equal: on 200 lines a pitch of 25 gives 14.3,
  // rounded to 14 pixels.
  layout.Interval = y(p.MInter);
  // Where the second column starts, 0 for none.
  int second_column = 0;
  if (edition.balanced_columns) {
    // With 15 buttons this gives 8: buttons 1 to 7 stand on the left and 8 to 15 on the right.
    if (HasLongList(NumProc) && p.NButt > 12) second_column = p.NButt / 2 + 1;
  } else if (NumProc == kProblemsScreen || NumProc == kComputerNumbersScreen) {
    second_column = 13;
  }
  const int second_x1 = edition.balanced_columns ? 359 : 360;

  ButtonRect at{x(p.LX1), y(p.LX2), x(p.RX1), y(p.RX2)};
  for (int i = 1; i <= p.NButt; ++i) {
    // The second column's top is fixed at design y 40, so it lines up with the first only when LX2
    // is 40.
    if (i == second_column) at = {x(second_x1), y(40), x(600), y(60)};
    layout.Coord[i] = at;
    if (InRow(NumProc)) {
      at.X1 += layout.Interval;
      at.X2 += layout.Interval;
    } else {
      at.Y1 += layout.Interval;
      at.Y2 += layout.Interval;
    }
  }
  const bool widen_last = edition.balanced_columns && HasLongList(NumProc) && p.NButt % 2 == 1;
  if (widen_last) {
    layout.Coord[p.NButt].X1 = x(190);
    layout.Coord[p.NButt].X2 = x(450);
  }
  return layout;
}

}  // namespace tiva
