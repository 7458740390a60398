// polygon_angles as a person runs it: the polygon read from "ugolnik.txt"
// or placed vertex by vertex in the graphics editor, and each angle told
// on the text screen.
#include <gtest/gtest.h>

#include <string>

#include "sample_run.h"

namespace {

using samples_gfx_test::ScreenShot;

constexpr int kBlack = 0, kGreen = 2, kRed = 4, kYellow = 14, kWhite = 15;

class PolygonAnglesRun : public samples_gfx_test::SampleRun {};

const std::string kQuestion =
    "Задавать угольник из файла ugolnik.txt или с помощью редактора (Y/N)\n";
const std::string kResults = "Вот результаты проверки:\n";
const std::string kBadFile = "Неправильно оформлен файл ввода. Запускаю редактор\n";
const std::string kEditorTitle = "                  Редактор для создания многоугольника\n";

std::string Repeat(const std::string& step, int times) {
  std::string script;
  for (int i = 0; i < times; ++i) script += step + " ";
  return script;
}

TEST_F(PolygonAnglesRun, PolygonsFromTheFile) {
  const struct {
    const char* what;
    std::string file;
    std::string angles;
  } cases[] = {
      {"a square", "4\r\n0,0\r\n10,0\r\n10,10\r\n0,10\r\n",
       "Угол 1 - прямой\nУгол 2 - прямой\nУгол 3 - прямой\nУгол 4 - прямой\n"},
      {"a right triangle", "3\r\n0,0\r\n4,0\r\n0,3\r\n",
       "Угол 1 - прямой\nУгол 2 - острый\nУгол 3 - острый\n"},
      {"a vertex on a straight side", "5\r\n0,0\r\n5,0\r\n10,0\r\n10,10\r\n0,10\r\n",
       "Угол 1 - прямой\nУгол 2 - тупой\nУгол 3 - прямой\nУгол 4 - прямой\nУгол 5 - прямой\n"},
      // The reflex vertex 4 of an L, 270° inside, has sides at a right angle.
      {"an L", "6\r\n0,0\r\n20,0\r\n20,10\r\n10,10\r\n10,20\r\n0,20\r\n",
       "Угол 1 - прямой\nУгол 2 - прямой\nУгол 3 - прямой\nУгол 4 - прямой\nУгол 5 - прямой\n"
       "Угол 6 - прямой\n"},
      // Vertex 4 of the dart is about 302° inside, its sides about 58° apart.
      {"a dart", "4\r\n0,0\r\n20,10\r\n0,20\r\n18,10\r\n",
       "Угол 1 - острый\nУгол 2 - острый\nУгол 3 - острый\nУгол 4 - острый\n"},
      // Products of 60000 by 60000 need more than 32 bits.
      {"the far corners of the 16-bit range",
       "3\r\n-30000,-30000\r\n30000,-30000\r\n-30000,30000\r\n",
       "Угол 1 - прямой\nУгол 2 - острый\nУгол 3 - острый\n"},
      {"blanks before the numbers, an x that is no number, lines after the last",
       " 3\r\nabc, 0\r\n 4,0\r\n0,3\r\nnot read\r\n",
       "Угол 1 - прямой\nУгол 2 - острый\nУгол 3 - острый\n"},
  };
  for (const auto& c : cases) {
    put("ugolnik.txt", c.file);
    const auto ran = run("polygon_angles", "\"Y\" Enter Enter");
    EXPECT_EQ(ran.exit_code, 0) << c.what << ": " << ran.err;
    EXPECT_EQ(ran.out, kQuestion + "Y\n" + kResults + c.angles + "\n") << c.what;
  }
}

TEST_F(PolygonAnglesRun, FewerThanThreeVerticesEndWithoutAReport) {
  for (const std::string file : {"2\r\n0,0\r\n5,5\r\n", "0\r\n", "-4\r\n"}) {
    put("ugolnik.txt", file);
    const auto ran = run("polygon_angles", "\"y\" Enter");
    EXPECT_EQ(ran.exit_code, 0) << ran.err;
    EXPECT_EQ(ran.out, kQuestion + "y\n") << file;
  }
}

TEST_F(PolygonAnglesRun, ABadFileStartsTheEditor) {
  const struct {
    const char* what;
    std::string file;
  } cases[] = {
      {"no file", ""},
      {"a count that is no number", "three\r\n0,0\r\n4,0\r\n0,3\r\n"},
      {"a blank after the count", "3 \r\n0,0\r\n4,0\r\n0,3\r\n"},
      {"a blank after a y", "3\r\n0,0\r\n10,20 \r\n0,3\r\n"},
      {"too few lines", "3\r\n0,0\r\n4,0\r\n"},
      // Without a comma the whole line is the y part.
      {"a line without a comma", "3\r\n0,0\r\n4 0\r\n0,3\r\n"},
  };
  for (const auto& c : cases) {
    std::filesystem::remove(dir() / "ugolnik.txt");
    if (!c.file.empty()) put("ugolnik.txt", c.file);
    // Enter at once in the editor leaves no vertex fixed.
    const auto ran = run("polygon_angles", "\"Y\" Enter Enter Enter");
    EXPECT_EQ(ran.exit_code, 0) << c.what << ": " << ran.err;
    EXPECT_EQ(ran.out.substr(0, kQuestion.size() + 2 + kBadFile.size() + kEditorTitle.size()),
              kQuestion + "Y\n" + kBadFile + kEditorTitle)
        << c.what;
    EXPECT_EQ(ran.out.find(kResults), std::string::npos) << c.what;
  }
}

TEST_F(PolygonAnglesRun, TheEditorStartsTheNextVertexWhereAFailedFileLeftIt) {
  // Vertex 2 is left at (7, 0): its x was read, its y failed.
  put("ugolnik.txt", "3\r\n100,200\r\n7,x\r\n");
  const auto ran = run("polygon_angles", "\"Y\" Enter Enter Space shot second Enter");
  EXPECT_EQ(ran.exit_code, 0) << ran.err;
  const ScreenShot second = shot("second");
  ASSERT_EQ(second.error(), "");
  EXPECT_EQ(second.colour(7, 300), kGreen);
  EXPECT_EQ(second.colour(300, 0), kGreen);
  EXPECT_EQ(second.colour(1, 1), kYellow);
}

TEST_F(PolygonAnglesRun, EditorDrawsCrosshairSidesAndVertices) {
  // Vertex 1 goes from (1, 1) to (101, 301); vertices 2 and 3 start at
  // (0, 0) and go to (301, 101) and (501, 301), a right angle at vertex 2.
  const auto ran =
      run("polygon_angles", "\"N\" Enter Enter " + Repeat("Right", 100) + Repeat("Down", 300) +
                                "Space " + Repeat("Right", 301) + Repeat("Down", 101) + "Space " +
                                Repeat("Right", 501) + Repeat("Down", 301) + "shot placing Space " +
                                "shot fixed Enter Enter");
  EXPECT_EQ(ran.exit_code, 0) << ran.err;

  const ScreenShot placing = shot("placing");
  ASSERT_EQ(placing.error(), "");
  EXPECT_EQ(placing.colour(0, 301), kGreen);
  EXPECT_EQ(placing.colour(639, 301), kGreen);
  EXPECT_EQ(placing.colour(501, 0), kGreen);
  EXPECT_EQ(placing.colour(501, 479), kGreen);
  // The crosshair swept over the fixed side, which each step drew again.
  int side_pixels_lost = 0;
  for (int k = 1; k < 200; ++k) side_pixels_lost += placing.colour(101 + k, 301 - k) != kRed;
  EXPECT_EQ(side_pixels_lost, 0);
  EXPECT_EQ(placing.colour(101, 301), kYellow);  // fixed vertices, over the crosshair too
  EXPECT_EQ(placing.colour(301, 101), kYellow);
  EXPECT_EQ(placing.colour(401, 201), kWhite);  // the moving side
  EXPECT_EQ(placing.colour(501, 301), kWhite);
  EXPECT_EQ(placing.colour(300, 400), kBlack);
  expect_golden("placing", "polygon_angles");

  // Vertex 4 starts at (0, 0): the old crosshair is gone, the side to
  // vertex 3 is red, and vertex 3 is yellow.
  const ScreenShot fixed = shot("fixed");
  ASSERT_EQ(fixed.error(), "");
  EXPECT_EQ(fixed.colour(300, 301), kBlack);
  EXPECT_EQ(fixed.colour(501, 100), kBlack);
  EXPECT_EQ(fixed.colour(101, 301), kYellow);
  EXPECT_EQ(fixed.colour(401, 201), kRed);
  EXPECT_EQ(fixed.colour(501, 301), kYellow);
  EXPECT_EQ(fixed.colour(300, 0), kGreen);
  EXPECT_EQ(fixed.colour(0, 300), kGreen);

  EXPECT_NE(ran.out.find(kResults + "Угол 1 - острый\nУгол 2 - прямой\nУгол 3 - острый\n"),
            std::string::npos)
      << ran.out;
}

TEST_F(PolygonAnglesRun, TheVertexStopsAtTheEdgeOfTheScreenArea) {
  // At x = 640 and y = 480 the vertex is one pixel past the screen, where
  // drawing is clipped away; the position text still tells it.
  const auto ran = run("polygon_angles", "\"N\" Enter Enter " + Repeat("Right", 645) +
                                             Repeat("Down", 485) + "shot corner Enter");
  EXPECT_EQ(ran.exit_code, 0) << ran.err;
  const ScreenShot corner = shot("corner");
  ASSERT_EQ(corner.error(), "");
  EXPECT_EQ(corner.colour(639, 479), kBlack);
  EXPECT_EQ(corner.colour(639, 300), kBlack);
  EXPECT_EQ(corner.colour(300, 479), kBlack);
  const auto ran_back =
      run("polygon_angles", "\"N\" Enter Enter " + Repeat("Right", 645) + Repeat("Down", 485) +
                                "Left Up shot inside Enter");
  const ScreenShot inside = shot("inside");
  EXPECT_EQ(inside.colour(639, 300), kGreen);
  EXPECT_EQ(inside.colour(300, 479), kGreen);
  EXPECT_EQ(inside.colour(639, 479), kWhite);
}

TEST_F(PolygonAnglesRun, TwentyVerticesAtMost) {
  const auto nineteen =
      run("polygon_angles", "\"N\" Enter Enter " + Repeat("Space", 19) + "Enter Enter");
  EXPECT_EQ(nineteen.exit_code, 0) << nineteen.err;
  EXPECT_NE(nineteen.out.find("Угол 19 - "), std::string::npos);
  const auto twenty = run("polygon_angles", "\"N\" Enter Enter " + Repeat("Space", 20));
  EXPECT_EQ(twenty.exit_code, 201);
  EXPECT_NE(twenty.err.find("Runtime error 201"), std::string::npos) << twenty.err;

  std::string file = "21\r\n";
  for (int i = 1; i <= 21; ++i) file += std::to_string(i) + "," + std::to_string(i * i) + "\r\n";
  put("ugolnik.txt", file);
  const auto from_file = run("polygon_angles", "\"Y\" Enter");
  EXPECT_EQ(from_file.exit_code, 201);
}

}  // namespace
