// knight_route: the shortest route of a chess knight between two squares,
// found in waves and shown on a drawn board where the knight jumps along it
// once a second.

#include <cstddef>

#include "board_drawing.h"
#include "core/cp866.h"
#include "core/runtime_error.h"
#include "gfx/graph.h"
#include "route_search.h"
#include "text/console_io.h"
#include "text/crt.h"

using namespace rtl::literals;
using knight_route::DecodeSquare;
using knight_route::Square;

namespace {

// Both numbers of a square may be typed on one line: X is read without
// taking the rest of its line.
void ReadKnightSquare(Square& knight) {
  crt::WriteLn("Введите положение коня по оси"_cp);
  crt::Write("X: "_cp);
  crt::Read(knight.x);
  crt::Write("Y: "_cp);
  crt::ReadLn(knight.y);
}

void ReadTargetSquare(Square& target) {
  crt::WriteLn("Введите координаты поля, в которое надо попасть по оси"_cp);
  crt::Write("X: "_cp);
  crt::ReadLn(target.x);
  crt::Write("Y: "_cp);
  crt::ReadLn(target.y);
}

void ShowInstructions() {
  crt::TextBackground(1);
  crt::TextColor(15);
  crt::ClrScr();
  for (std::string_view line : {"Нажмите Enter, когда закончите читать этот текст."_cp,
                                "Сейчас будет выведено изображение шахматного поля."_cp,
                                "После нажатия любой клавиши будет выведено решение."_cp,
                                "Для завершения просмотра решения нажмите клавишу Enter. "_cp}) {
    crt::WriteLn(line);
    crt::WriteLn();
  }
  crt::TextColor(7);
  crt::TextBackground(0);
  crt::ReadLn();
  crt::ClrScr();
}

void StartGraphics() {
  int driver = graph::Detect, mode = 0;
  graph::InitGraph(driver, mode, "");
  if (graph::GraphResult() != graph::grOk) rtl::Halt(1);
}

// The knight stands on the start; after a key it jumps once a second,
// leaving each square it leaves green.
void ShowRoute(const std::vector<int>& route) {
  Square knight = DecodeSquare(route.front());
  crt::ReadKey();
  knight_route::DrawFigure(knight);
  for (std::size_t i = 1; i < route.size(); ++i) {
    crt::Delay(1000);
    knight_route::DrawFigure(knight);
    knight_route::MarkSquare(knight, graph::Green);
    knight = DecodeSquare(route[i]);
    knight_route::DrawFigure(knight);
  }
}

}  // namespace

int main() {
  Square knight, target;
  crt::ClrScr();
  ReadKnightSquare(knight);
  ReadTargetSquare(target);
  ShowInstructions();

  StartGraphics();
  knight_route::DrawBoard();
  const std::vector<int> route = knight_route::FindRoute(knight, target);
  knight_route::MarkSquare(target, graph::Red);
  ShowRoute(route);
  crt::ReadLn();
  graph::CloseGraph();
  return 0;
}
