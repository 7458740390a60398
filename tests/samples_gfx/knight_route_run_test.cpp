// knight_route as a person runs it: the squares typed on the text screen,
// the board, the red target, and the knight jumping once a second, its
// figure drawn by exchanging colours, leaving green squares behind.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "knight_figure.h"
#include "sample_run.h"

namespace {

using samples_gfx_test::ScreenShot;

constexpr int kWhite = 15, kDarkGrey = 8, kGreen = 2, kRed = 4, kBlack = 0;

class KnightRouteRun : public samples_gfx_test::SampleRun {};

int Left(int x) {
  return (x - 1) * 45 + 140;
}
int Top(int y) {
  return (y - 1) * 45 + 60;
}
int BoardColour(int x, int y) {
  return (x + y) % 2 == 0 ? kWhite : kDarkGrey;
}
int Exchanged(int colour) {
  return colour + 7 <= 15 ? colour + 7 : colour - 7;
}

// Checks square (x, y) in `colour`, with or without the knight figure on
// it. Its first column and row are left out: a marked neighbour to the
// left or above covers them.
void ExpectSquare(const ScreenShot& shot, int x, int y, int colour, bool knight) {
  int wrong = 0;
  for (int px = Left(x) + 1; px <= Left(x) + 44; ++px)
    for (int py = Top(y) + 1; py <= Top(y) + 44; ++py) {
      const int i = px - Left(x) - 1, j = py - Top(y) - 1;
      const bool figure =
          knight && i >= 1 && i <= 40 && j >= 1 && j <= 40 && knight_route::FigurePixel(i, j);
      wrong += shot.colour(px, py) != (figure ? Exchanged(colour) : colour);
    }
  EXPECT_EQ(wrong, 0) << "square (" << x << ", " << y << ")";
}

struct Mark {
  int x, y, colour;
};

// The whole board: every square in its board colour unless marked, the
// knight on `knight`.
void ExpectBoard(const ScreenShot& shot, const std::vector<Mark>& marks, int knight_x,
                 int knight_y) {
  ASSERT_EQ(shot.error(), "");
  for (int x = 1; x <= 8; ++x)
    for (int y = 1; y <= 8; ++y) {
      int colour = BoardColour(x, y);
      for (const Mark& mark : marks)
        if (mark.x == x && mark.y == y) colour = mark.colour;
      ExpectSquare(shot, x, y, colour, x == knight_x && y == knight_y);
    }
}

// The four numbers typed, then the steps `at_instructions` while the
// instructions are shown, and Enter.
std::string Dialogue(const std::string& knight_x, const std::string& knight_y,
                     const std::string& target_x, const std::string& target_y,
                     const std::string& at_instructions = "") {
  std::string script;
  for (const std::string& typed : {knight_x, knight_y, target_x, target_y})
    script += "\"" + typed + "\" Enter ";
  return script + at_instructions + "Enter ";
}

TEST_F(KnightRouteRun, CornerToCornerJumpsOnceASecondAndEndsOnTheRedTarget) {
  const auto ran = run("knight_route", Dialogue("1", "1", "8", "8", "shot page ") +
                                           "shot board Space wait 0.9 shot before wait 0.2 "
                                           "shot first wait 1 shot second wait 30 shot final "
                                           "Enter");
  EXPECT_EQ(ran.exit_code, 0) << ran.err;
  EXPECT_EQ(ran.err, "");
  EXPECT_EQ(ran.out,
            "Введите положение коня по оси\nX: 1\nY: 1\n"
            "Введите координаты поля, в которое надо попасть по оси\nX: 8\nY: 8\n"
            "Нажмите Enter, когда закончите читать этот текст.\n\n"
            "Сейчас будет выведено изображение шахматного поля.\n\n"
            "После нажатия любой клавиши будет выведено решение.\n\n"
            "Для завершения просмотра решения нажмите клавишу Enter. \n\n\n"
            // The Enter that ends the display.
            "\n");

  // The instructions: white on a blue screen.
  const ScreenShot page = shot("page");
  ASSERT_EQ(page.error(), "");
  EXPECT_EQ(page.colour(600, 390), 1);
  int white = 0;
  for (int x = 0; x < page.width(); ++x)
    for (int y = 0; y < 16; ++y) white += page.colour(x, y) == kWhite;
  EXPECT_GT(white, 100);

  const ScreenShot board = shot("board");
  ExpectBoard(board, {{8, 8, kRed}}, 0, 0);
  // The board's edges, and the target's bar one pixel wider and taller.
  EXPECT_EQ(board.colour(140, 60), kWhite);
  EXPECT_EQ(board.colour(139, 60), kBlack);
  EXPECT_EQ(board.colour(140, 59), kBlack);
  EXPECT_EQ(board.colour(184, 60), kWhite);
  EXPECT_EQ(board.colour(185, 60), kDarkGrey);
  EXPECT_EQ(board.colour(499, 60), kDarkGrey);
  EXPECT_EQ(board.colour(500, 60), kBlack);
  EXPECT_EQ(board.colour(140, 419), kDarkGrey);
  EXPECT_EQ(board.colour(140, 420), kBlack);
  EXPECT_EQ(board.colour(455, 375), kRed);
  EXPECT_EQ(board.colour(500, 420), kRed);
  EXPECT_EQ(board.colour(501, 420), kBlack);

  // The route (1, 1), (3, 2), (1, 3), (2, 5), (4, 6), (6, 7), (8, 8).
  ExpectBoard(shot("before"), {{8, 8, kRed}}, 1, 1);
  ExpectBoard(shot("first"), {{8, 8, kRed}, {1, 1, kGreen}}, 3, 2);
  ExpectBoard(shot("second"), {{8, 8, kRed}, {1, 1, kGreen}, {3, 2, kGreen}}, 1, 3);
  ExpectBoard(shot("final"),
              {{8, 8, kRed},
               {1, 1, kGreen},
               {3, 2, kGreen},
               {1, 3, kGreen},
               {2, 5, kGreen},
               {4, 6, kGreen},
               {6, 7, kGreen}},
              8, 8);
  expect_golden("final", "knight_route");
}

TEST_F(KnightRouteRun, OneMoveAndBothNumbersOnOneLine) {
  // "3 5" at the first prompt gives X 3 and Y 5; the Y prompt waits for
  // no line of its own.
  const auto ran = run("knight_route",
                       "\"3 5\" Enter \"5\" Enter \"6\" Enter Enter Space "
                       "shot start wait 30 shot end Enter");
  EXPECT_EQ(ran.exit_code, 0) << ran.err;
  EXPECT_NE(ran.out.find("X: 3 5\nY: Введите координаты"), std::string::npos) << ran.out;
  ExpectBoard(shot("start"), {{5, 6, kRed}}, 3, 5);
  ExpectBoard(shot("end"), {{5, 6, kRed}, {3, 5, kGreen}}, 5, 6);
}

TEST_F(KnightRouteRun, TargetOnTheStartTurnsGreenUnderTheKnight) {
  const auto ran = run("knight_route", Dialogue("4", "4", "4", "4") +
                                           "shot board Space shot start wait 30 shot end Enter");
  EXPECT_EQ(ran.exit_code, 0) << ran.err;
  ExpectBoard(shot("board"), {{4, 4, kRed}}, 0, 0);
  ExpectBoard(shot("start"), {{4, 4, kRed}}, 4, 4);
  ExpectBoard(shot("end"), {{4, 4, kGreen}}, 4, 4);
}

TEST_F(KnightRouteRun, BadSquaresStopWithTheirRuntimeErrors) {
  const struct {
    std::string knight_x, knight_y, target_x, target_y;
    int code;
  } cases[] = {
      {"9", "1", "2", "3", 201},
      {"1", "1", "2", "0", 201},
      {"1", "x", "2", "3", 106},
      {"1", "40000", "2", "3", 201},
  };
  for (const auto& c : cases) {
    const auto ran = run("knight_route", Dialogue(c.knight_x, c.knight_y, c.target_x, c.target_y));
    EXPECT_EQ(ran.exit_code, c.code) << c.knight_x << c.knight_y << c.target_x << c.target_y;
    EXPECT_NE(ran.err.find("Runtime error " + std::to_string(c.code)), std::string::npos)
        << ran.err;
  }
}

TEST_F(KnightRouteRun, WithoutADisplayGraphicsFailWithCodeOneAndANote) {
  kit_test::RunOptions options = kit_test::WithInput("1\n1\n2\n3\n\n");
  options.env = {{"TIVA_DISPLAY", ""}, {"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}};
  const auto ran = kit_test::RunProgram(kit_test::BinPath("knight_route"), {}, options);
  EXPECT_EQ(ran.exit_code, 1);
  EXPECT_EQ(ran.err, kit_test::NoDisplayNote("knight_route"));
  EXPECT_NE(ran.out.find("Для завершения просмотра решения нажмите клавишу Enter. "),
            std::string::npos);
}

}  // namespace
