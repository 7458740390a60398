/*
 * Draws raised and sunken rectangles: a filled face, four slanted edge strips and, if asked, a
 * bolt in each corner; an indicator is a raised panel with a sunken window inside. In two-colour
 * rendering state.Num_of_Driv carries the choice of black or white from the panel to its frame,
 * and it stays changed after the call.
 */
#include "toolkit/panel.h"

#include "gfx/graph.h"
#include "toolkit/bolt.h"
#include "toolkit/rendering.h"
#include "toolkit/state.h"

namespace tiva {

namespace {

void FillQuad(graph::PointType a, graph::PointType b, graph::PointType c, graph::PointType d,
              int fill_color) {
  const graph::PointType quad[4] = {a, b, c, d};
  graph::SetFillStyle(graph::SolidFill, fill_color);
  graph::FillPoly(4, quad);
}

}  // namespace

// Each strip is a trapezoid whose slanted ends meet its neighbours at the corners. For a box 0,0
// to 100,50 and Width 4 the bottom one runs 0,50 – 4,46 – 96,46 – 100,50.
void DrawCornr(int X1, int Y1, int X2, int Y2, int Width, int Num_of_Driv, BoldType Bolding) {
  KeepColourAndFill keep;
  const int W = Width;
  int lower_right = 0, upper_left = 0;  // fill colours of bottom and right, of left and top
  graph::SetColor(15);
  if (!TwoColour()) {
    // Dark below and right with light above and left looks raised; swapping the two shades makes
    // the same frame look sunken.
    lower_right = Bolding == OutBold ? 8 : 7;
    upper_left = Bolding == OutBold ? 7 : 8;
  } else if (Num_of_Driv == 1) {
    lower_right = upper_left = 15;
  } else {
    graph::SetColor(0);
    lower_right = upper_left = 0;
  }
  FillQuad({X1, Y2}, {X1 + W, Y2 - W}, {X2 - W, Y2 - W}, {X2, Y2}, lower_right);  // bottom
  FillQuad({X2, Y2}, {X2 - W, Y2 - W}, {X2 - W, Y1 + W}, {X2, Y1}, lower_right);  // right
  FillQuad({X1, Y1}, {X1 + W, Y1 + W}, {X1 + W, Y2 - W}, {X1, Y2}, upper_left);   // left
  FillQuad({X1, Y1}, {X2, Y1}, {X2 - W, Y1 + W}, {X1 + W, Y1 + W}, upper_left);   // top
}

void DrawPanel(int X1, int Y1, int X2, int Y2, int Width, BoldType Bolding, bool Bolted,
               unsigned ColorPanel) {
  KeepColourAndFill keep;
  const int W = Width;
  if (!TwoColour()) {
    graph::SetFillStyle(graph::SolidFill, static_cast<int>(ColorPanel));
  } else if (ColorPanel == 9) {  // a marked button: black face, white letters
    graph::SetFillStyle(graph::SolidFill, 0);
    state.Num_of_Driv = 0;
  } else {
    graph::SetFillStyle(graph::SolidFill, 15);
    state.Num_of_Driv = 1;
  }
  graph::Bar(X1, Y1, X2, Y2);
  DrawCornr(X1, Y1, X2, Y2, W, state.Num_of_Driv, Bolding);
  if (Bolted) {
    PutBolt(X1 + W + 9, Y1 + W + 7);
    PutBolt(X1 + W + 9, Y2 - W - 7);
    PutBolt(X2 - W - 9, Y2 - W - 7);
    PutBolt(X2 - W - 9, Y1 + W + 7);
  }
}

int IndicatorWindowInsetY() {
  return TwoColour() ? 6 : 12;
}

void DrawIndicator(int X1, int Y1, int X2, int Y2, int Width) {
  KeepColourAndFill keep;
  const int W = Width, inset_y = IndicatorWindowInsetY();
  // The window's fill, which the panel restores when it is drawn.
  graph::SetFillStyle(graph::SolidFill, TwoColour() ? 0 : 15);
  DrawPanel(X1, Y1, X2, Y2, W, OutBold, true, graph::Cyan);
  // The cyan panel has just set this to 1, for white edges; the window's frame has to be black to
  // show on the white face.
  if (TwoColour()) state.Num_of_Driv = 0;
  DrawCornr(X1 + W + 12, Y1 + W + inset_y, X2 - W - 12, Y2 - W - inset_y, W, state.Num_of_Driv,
            InBold);
  // Starts one frame width inside the sunken frame: with X1 = 100 and W = 4 the frame begins at
  // 116 and the window at 120.
  graph::Bar(X1 + 2 * W + 12, Y1 + 2 * W + inset_y, X2 - 2 * W - 12, Y2 - 2 * W - inset_y);
}

}  // namespace tiva
