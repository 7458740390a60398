#include "scene.h"

#include <vector>

#include "core/cp866.h"
#include "gfx/graph.h"

namespace gfx_test {

using namespace rtl::literals;
using namespace graph;

namespace {

// Scaled from the 640×350 design space, as the console places everything.
int sx(int x) {
  return (x * (GetMaxX() + 1) + 320) / 640;
}
int sy(int y) {
  return (y * (GetMaxY() + 1) + 175) / 350;
}

void bevel(int x1, int y1, int x2, int y2, int w, bool raised) {
  const PointType quads[4][4] = {
      {{x1, y2}, {x1 + w, y2 - w}, {x2 - w, y2 - w}, {x2, y2}},
      {{x2, y2}, {x2 - w, y2 - w}, {x2 - w, y1 + w}, {x2, y1}},
      {{x1, y1}, {x1 + w, y1 + w}, {x1 + w, y2 - w}, {x1, y2}},
      {{x1, y1}, {x2, y1}, {x2 - w, y1 + w}, {x1 + w, y1 + w}},
  };
  SetColor(White);
  for (int i = 0; i < 4; ++i) {
    const bool shade = i < 2;
    SetFillStyle(SolidFill, shade == raised ? DarkGray : LightGray);
    FillPoly(4, quads[i]);
  }
}

}  // namespace

void DrawBolt(int x, int y) {
  int xasp = 0, yasp = 0;
  GetAspectRatio(xasp, yasp);
  SetColor(Black);
  SetFillStyle(SolidFill, Cyan);
  FillEllipse(x, y, 5, 5 * xasp / yasp);
  Line(x + 2, y - 2, x - 2, y + 2);
  SetColor(DarkGray);
  Line(x + 3, y - 2, x - 1, y + 2);
  PutPixel(x - 2, y - 1, White);
  PutPixel(x - 3, y, White);
  PutPixel(x - 1, y - 1, White);
}

namespace {

void panel(int x1, int y1, int x2, int y2, int w, int face, bool bolted) {
  SetFillStyle(SolidFill, face);
  Bar(x1, y1, x2, y2);
  bevel(x1, y1, x2, y2, w, true);
  if (!bolted) return;
  DrawBolt(x1 + w + 9, y1 + w + 7);
  DrawBolt(x1 + w + 9, y2 - w - 7);
  DrawBolt(x2 - w - 9, y2 - w - 7);
  DrawBolt(x2 - w - 9, y1 + w + 7);
}

void caption(int x, int y, std::string_view text, int color) {
  SetColor(color);
  OutTextXY(x, y, text);
}

void arrow(int x, int y) {
  const PointType points[7] = {{x, y},           {x + 14, y + 5}, {x + 11, y + 8}, {x + 20, y + 17},
                               {x + 17, y + 20}, {x + 7, y + 10}, {x + 4, y + 13}};
  SetColor(DarkGray);
  SetFillStyle(CloseDotFill, Yellow);
  FillPoly(7, points);
}

}  // namespace

void DrawScene() {
  SetBkColor(Black);
  ClearDevice();
  SetTextJustify(CenterText, CenterText);
  const int maxx = GetMaxX(), maxy = GetMaxY();

  // The frame: a bolted cyan panel round a sunken white window.
  panel(0, 0, maxx, maxy, 5, Cyan, true);
  bevel(17, 17, maxx - 17, maxy - 17, 5, false);
  SetFillStyle(SolidFill, White);
  Bar(22, 22, maxx - 22, maxy - 22);
  caption(maxx / 2 + 1, sy(12), "Выберите режим работы"_cp, LightRed);

  // A bolted light-blue panel with the title, and two buttons.
  panel(sx(160), sy(40), sx(480), sy(100), 4, LightBlue, true);
  caption(sx(320), sy(60), "Компьютерный"_cp, Yellow);
  caption(sx(320), sy(78), "учебно - методический комплекс"_cp, Yellow);
  panel(sx(220), sy(115), sx(280), sy(135), 4, Cyan, false);
  caption((sx(220) + sx(280)) / 2, (sy(115) + sy(135)) / 2, "Да"_cp, Black);
  panel(sx(360), sy(115), sx(420), sy(135), 2, LightBlue, false);
  caption((sx(360) + sx(420)) / 2 + 3, (sy(115) + sy(135)) / 2 + 2, "Hет"_cp, Yellow);

  // The twelve standard fill styles, each in a framed sample.
  for (int style = EmptyFill; style <= CloseDotFill; ++style) {
    const int x = sx(40 + style * 48);
    SetFillStyle(style, Blue);
    Bar(x, sy(150), x + 36, sy(180));
    SetColor(Black);
    Rectangle(x - 1, sy(150) - 1, x + 37, sy(180) + 1);
  }

  // Rings drawn one inside the other make discs; a line and its box.
  for (int r = 1; r <= 8; ++r) {
    SetColor(Green);
    Circle(sx(80), sy(220), r);
    SetColor(Red);
    Circle(sx(110), sy(220), r);
  }
  SetColor(Magenta);
  Line(sx(140), sy(205), sx(200), sy(235));
  Rectangle(sx(140), sy(205), sx(200), sy(235));

  // The menu arrow: the square under it saved, the arrow drawn, and the
  // saved square put back beside it, plainly and inverted.
  const int ax = sx(240), ay = sy(205);
  std::vector<unsigned char> under(ImageSize(ax, ay, ax + 20, ay + 20));
  arrow(ax, ay);
  GetImage(ax, ay, ax + 20, ay + 20, under.data());
  PutImage(ax + 30, ay, under.data(), NormalPut);
  PutImage(ax + 60, ay, under.data(), XorPut);

  // Box-drawing text, left-justified at its top-left corner.
  SetTextJustify(LeftText, TopText);
  caption(sx(340), sy(200), "┌────────┐"_cp, Black);
  caption(sx(340), sy(200) + 8, "│ Ёё █▓▒░│"_cp, Black);
  caption(sx(340), sy(200) + 16, "└────────┘"_cp, Black);
  caption(sx(40), sy(250), "Вставьте в принтер лист N   1"_cp, Blue);
  SetTextJustify(CenterText, CenterText);
  caption(maxx / 2 + 1, sy(339), "Enter-выбор режима  Esc-возврат в пред.меню"_cp, Yellow);

  // Page 1 gets a picture of its own, which must not show.
  SetActivePage(1);
  SetFillStyle(SolidFill, Red);
  Bar(0, 0, maxx, maxy);
  SetActivePage(0);
}

}  // namespace gfx_test
