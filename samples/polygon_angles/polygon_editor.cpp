#include "polygon_editor.h"

#include <string>
#include <string_view>

#include "core/cp866.h"
#include "core/runtime_error.h"
#include "core/strings.h"
#include "gfx/graph.h"
#include "text/console_io.h"
#include "text/crt.h"
#include "text/keyboard.h"

namespace polygon_angles {
namespace {

using namespace rtl::literals;

// The editor keeps a vertex on a 640×480 screen; the crosshair reaches one
// pixel past it, where drawing is clipped away.
constexpr int kRightmostX = 640, kLowestY = 480;

// The instructions, an empty text standing for an empty line.
void ShowInstructions() {
  crt::TextBackground(1);
  crt::TextColor(15);
  crt::ClrScr();
  for (std::string_view line :
       {"                  Редактор для создания многоугольника"_cp,
        ""_cp,
        "Нажмите Enter, когда закончите читать этот текст."_cp,
        ""_cp,
        "Далее идет инструкция по редактору:"_cp,
        ""_cp,
        "           Передвигайте очередную вершину с помощью \"ArrowKeys\"."_cp,
        ""_cp,
        "           Если хотите закончить редактирование текущей вершины и начать"_cp,
        "           выбирать положение для следующей, нажмите пробел. "_cp,
        ""_cp,
        "           Для завершения работы с редактором нажмите клавишу Enter. "_cp,
        "           При этом как существующие запишутся только вершины, "_cp,
        "           уже зафиксированные (на экране они желтого цвета и между ними "_cp,
        "           должны распологаться красные стороны "_cp,
        "           (а не белая, как у изменяемой вершины))"_cp,
        ""_cp,
        "           В правом верхнем углу экрана отображаются координаты "_cp,
        "           очередной вершины по осям x и y"_cp,
        ""_cp,
        "           В левом верхнем углу экрана отображаются общее кол-во "_cp,
        "           вершин в многоугольнике"_cp,
        ""_cp})
    crt::WriteLn(line);
  crt::TextColor(7);
  crt::TextBackground(0);
  crt::ReadLn();
  crt::ClrScr();
}

// The driver path is one blank: the driver is looked for there and then in
// the current directory.
void StartGraphics() {
  int driver = graph::Detect, mode = 0;
  graph::InitGraph(driver, mode, " ");
  if (graph::GraphResult() != graph::grOk) rtl::Halt(1);
}

// The editor: vertices 1..n−1 are fixed, vertex n is being placed.
struct Editor {
  Polygon& polygon;
  std::int16_t n = 1;

  Vertex& current() { return polygon.vertices[n]; }
  const Vertex& vertex(int i) const { return polygon.vertices[i]; }
};

void Side(const Vertex& from, const Vertex& to) {
  graph::Line(from.x, from.y, to.x, to.y);
}

void DrawCrosshair(const Vertex& at, int color) {
  graph::SetColor(color);
  graph::Line(0, at.y, kRightmostX, at.y);
  graph::Line(at.x, 0, at.x, kLowestY);
}

// The red sides between the fixed vertices, each with a yellow pixel on
// the vertex it starts from.
void DrawFixedSides(const Editor& editor) {
  graph::SetColor(graph::Red);
  for (int i = 2; i <= editor.n - 1; ++i) {
    Side(editor.vertex(i - 1), editor.vertex(i));
    graph::PutPixel(editor.vertex(i - 1).x, editor.vertex(i - 1).y, graph::Yellow);
  }
}

// The side from the last fixed vertex to the one being placed, or the
// single pixel of the first vertex.
void DrawMovingSide(Editor& editor, int color) {
  graph::SetColor(color);
  if (editor.n > 1)
    Side(editor.vertex(editor.n - 1), editor.current());
  else
    graph::PutPixel(editor.current().x, editor.current().y, color);
}

// The position of the vertex being placed at the top right, the number of
// fixed vertices at the top left.
void DrawTexts(Editor& editor, int color) {
  graph::SetColor(color);
  graph::OutTextXY(450, 10, rtl::Str(editor.current().x) + ":" + rtl::Str(editor.current().y));
  graph::OutTextXY(1, 10, rtl::Str(editor.n - 1));
}

void DrawPicture(Editor& editor) {
  DrawCrosshair(editor.current(), graph::Green);
  DrawFixedSides(editor);
  DrawMovingSide(editor, graph::White);
  if (editor.n > 1)
    graph::PutPixel(editor.vertex(editor.n - 1).x, editor.vertex(editor.n - 1).y, graph::Yellow);
  DrawTexts(editor, graph::White);
}

// Draws the moving parts again in black, then the fixed sides that the
// black lines may have crossed.
void ErasePicture(Editor& editor) {
  DrawCrosshair(editor.current(), graph::Black);
  DrawMovingSide(editor, graph::Black);
  DrawTexts(editor, graph::Black);
  DrawFixedSides(editor);
}

// Returns false for Enter, which ends the editing. Keys are read a byte at
// a time, so an arrow key is a 0, which changes nothing, and then its
// code, and the letters with the same codes (K, H, M, P) move as well.
bool ApplyKey(Editor& editor, unsigned char key) {
  Vertex& v = editor.current();
  switch (key) {
    case crt::key::kLeft:
      if (v.x > 1) --v.x;
      break;
    case crt::key::kUp:
      if (v.y > 1) --v.y;
      break;
    case crt::key::kRight:
      if (v.x < kRightmostX) ++v.x;
      break;
    case crt::key::kDown:
      if (v.y < kLowestY) ++v.y;
      break;
    case crt::key::kSpace:
      ++editor.n;
      break;
    case crt::key::kEnter:
      editor.polygon.count = static_cast<std::int16_t>(editor.n - 1);
      return false;
  }
  return true;
}

}  // namespace

void RunEditor(Polygon& polygon) {
  ShowInstructions();
  StartGraphics();
  Editor editor{polygon};
  editor.current() = {1, 1};
  DrawPicture(editor);
  bool editing = true;
  while (editing) {
    const auto key = static_cast<unsigned char>(crt::ReadKey());
    ErasePicture(editor);
    editing = ApplyKey(editor, key);
    DrawPicture(editor);
  }
  graph::CloseGraph();
}

}  // namespace polygon_angles
