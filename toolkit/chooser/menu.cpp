#include "gfx/graph.h"
#include "toolkit/bolt.h"
#include "toolkit/chooser/arrow.h"
#include "toolkit/chooser/chooser.h"
#include "toolkit/chooser/menu_layout.h"
#include "toolkit/design_space.h"
#include "toolkit/edition.h"
#include "toolkit/pointer.h"
#include "toolkit/rendering.h"
#include "toolkit/state.h"

namespace tiva {
namespace {

constexpr unsigned kBand = 3;  // the frame's cyan, where the title and hint lines stand

}  // namespace

void Menu(std::string_view Up_Name, std::string_view Down_Name, int LX1, int RX1, int LX2, int RX2,
          int MInter, int NButt, int MX_Arr, int MY_Arr) {
  const Edition& running = edition();
  const int centre = ScreenCentreX(), title_y = TitleLineY(), hint_y = HintLineY();
  PutBoltText(centre, title_y, Up_Name, running.menu_title_letters, kBand);
  PutBoltText(centre, hint_y, Down_Name, 14, kBand);

  const MenuLayout layout = LayOutMenu(state.NumProc, {LX1, RX1, LX2, RX2, MInter, NButt}, running,
                                       {graph::GetMaxX() + 1, graph::GetMaxY() + 1});
  state.Interval = layout.Interval;
  Button& Our = state.Our;
  Our.Color_Sym = 0;
  Our.Color_Bk = 3;
  Our.Bolted = false;
  Our.RetCode = 0;
  for (int i = 1; i <= NButt; ++i) {
    const ButtonRect& r = layout.Coord[i];
    state.Coord[i] = r;
    Our.X1 = r.X1;
    Our.Y1 = r.Y1;
    Our.X2 = r.X2;
    Our.Y2 = r.Y2;
    Our.Message =
        (state.NumProc == kTopicsScreen ? state.NameOfTema[i] : state.NameOfArrow[i]).view();
    Our.Show();
  }
  // The screen of the computer numbers shows its buttons and reads its own keys.
  if (state.NumProc == kComputerNumbersScreen) return;

  if (running.mouse) {
    MouseMove(100, 100);
    MouseShow();
  }
  state.X_Arrow = ScaleX(MX_Arr);
  state.Y_Arrow = ScaleY(MY_Arr);
  PlaceArrow(state.Arrow);
  state.Quit = false;
  Yellow_Arrow(state.Interval, NButt, Our, state.Arrow);
  // The next screen clears only the work area: an arrow left standing on
  // the frame or a band would stay there for the rest of the session.
  LiftArrow(state.Arrow);
  if (running.mouse) {
    MouseMove(800, 600);
    MouseHide();
  }

  EraseBandLine(centre, title_y, Up_Name);
  EraseBandLine(centre, hint_y, Down_Name);
}

void EraseBandLine(int X, int Y, std::string_view text) {
  // Num_Reg is shared state that later text drawing also reads, so it is put back after the line.
  const int16 letters = state.Num_Reg;
  if (TwoColour()) state.Num_Reg = 1;
  PutBoltText(X, Y, text, kBand, kBand);
  state.Num_Reg = letters;
}

}  // namespace tiva
