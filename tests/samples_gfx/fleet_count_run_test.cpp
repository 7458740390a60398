// fleet_count as a person runs it: the field read from "pole.txt" or set
// in the graphics editor, and the ships counted on the text screen.
#include <gtest/gtest.h>

#include <array>
#include <sstream>
#include <string>

#include "sample_run.h"

namespace {

using samples_gfx_test::ScreenShot;

class FleetCountRun : public samples_gfx_test::SampleRun {};

const std::string kQuestion =
    "Выберите моду чтения поля (\"1\" / \"2\" - графредактор / из pole.txt)\n";
const std::string kWorking = "Подождите наносекунду, идет обработка поля...\n\n";
const std::string kExit = "\nДля выхода нажмите Enter\n";
const std::string kFileError = "Ошибка при чтениии файла pole.txt\n";

std::string Counts(int one, int two, int three, int four) {
  return "Кол-во кораблей найденно:\nОднопалубных: " + std::to_string(one) +
         "\nДвухпалубных: " + std::to_string(two) + "\nТрехпалубных: " + std::to_string(three) +
         "\nЧетырехпалубных: " + std::to_string(four) + "\n";
}

// Ten lines of DOS text.
std::string Pole(const std::array<const char*, 10>& rows) {
  std::string text;
  for (const char* row : rows) text += std::string(row) + "\r\n";
  return text;
}

TEST_F(FleetCountRun, FieldsFromTheFile) {
  const struct {
    const char* what;
    std::string pole;
    std::string report;
  } cases[] = {
      {"a four, a three and a two",
       Pole({"1111000000", "0000000000", "1000000001", "1000000001", "1000000000", "0000000000",
             "0000000000", "0000000000", "0000000000", "0000000000"}),
       Counts(0, 1, 1, 1)},
      {"a full fleet, other digits as water and text after the tenth place",
       Pole({"1000000001xyz", "0020000001", "0100000000", "0100111100", "0000000000", "1110000100",
             "0000000100", "1100000100", "0000010000", "0001000001"}) +
           "not a field line\r\n",
       Counts(4, 3, 2, 1)},
      // Touching ships are measured as they come: the three decks of the
      // corner count as one two, whose vertical run takes the start of the
      // horizontal one, and a run of five is in no line.
      {"touching ships and a five",
       Pole({"1000000000", "1100000000", "0000000000", "1111100000", "0000000000", "0000000000",
             "0000000000", "0000000000", "0000000000", "0000000000"}),
       Counts(0, 1, 0, 0)},
      {"a letter among the first ten",
       Pole({"0000000000", "00000a0000", "0000000000", "0000000000", "0000000000", "0000000000",
             "0000000000", "0000000000", "0000000000", "0000000000"}),
       kFileError},
      {"a blank among the first ten",
       Pole({"0000000000", "0000000000", "000 000000", "0000000000", "0000000000", "0000000000",
             "0000000000", "0000000000", "0000000000", "0000000000"}),
       kFileError},
      {"a line shorter than ten",
       Pole({"0000000000", "0000000000", "0000000000", "0000000000", "000000000", "0000000000",
             "0000000000", "0000000000", "0000000000", "0000000000"}),
       kFileError},
      {"nine lines",
       "0000000000\r\n0000000000\r\n0000000000\r\n0000000000\r\n0000000000\r\n"
       "0000000000\r\n0000000000\r\n0000000000\r\n1000000000\r\n",
       kFileError},
  };
  for (const auto& c : cases) {
    put("pole.txt", c.pole);
    const auto ran = run("fleet_count", "\"2\" Enter Enter");
    EXPECT_EQ(ran.exit_code, 0) << c.what << ": " << ran.err;
    EXPECT_EQ(ran.out, kQuestion + "2\n" + kWorking + c.report + kExit + "\n") << c.what;
  }
}

TEST_F(FleetCountRun, AMissingFileStopsWithTheFileError) {
  const auto ran = run("fleet_count", "\"2\" Enter Enter");
  EXPECT_EQ(ran.exit_code, 2);
  EXPECT_NE(ran.err.find("pole.txt"), std::string::npos) << ran.err;
}

// The cell states of the editor: 0 empty, 1 deck, 2 cursor on an empty
// square, 3 cursor on a deck.
void ExpectCell(const ScreenShot& shot, int column, int row, int state) {
  constexpr int kBlack = 0, kGreen = 2, kRed = 4, kWhite = 15;
  const int edge = state == 0 ? kWhite : state == 1 ? kGreen : kRed;
  const int inside = state == 0 || state == 2 ? kBlack : edge;
  const int x = (column - 1) * 40, y = (row - 1) * 40;
  int wrong = 0;
  for (int px = x; px <= x + 39; ++px)
    for (int py = y; py <= y + 39; ++py) {
      const bool on_edge = px == x || px == x + 39 || py == y || py == y + 39;
      wrong += shot.colour(px, py) != (on_edge ? edge : inside);
    }
  EXPECT_EQ(wrong, 0) << "cell (" << column << ", " << row << ") in state " << state;
}

struct Cell {
  int column, row, state;
};

void ExpectGrid(const ScreenShot& shot, std::initializer_list<Cell> cells) {
  ASSERT_EQ(shot.error(), "");
  for (int column = 1; column <= 10; ++column)
    for (int row = 1; row <= 10; ++row) {
      int state = 0;
      for (const Cell& cell : cells)
        if (cell.column == column && cell.row == row) state = cell.state;
      ExpectCell(shot, column, row, state);
    }
  EXPECT_EQ(shot.colour(400, 0), 0);
  EXPECT_EQ(shot.colour(0, 400), 0);
}

TEST_F(FleetCountRun, EditorCellsFollowTheCursorAndSpace) {
  const auto ran = run("fleet_count",
                       "\"1\" Enter Enter shot grid "
                       // At the top left corner Up and Left stay.
                       "Up Left shot corner "
                       // A deck at (1, 1), then a deck set and taken away at (2, 2).
                       "Space Right Down Space Space "
                       // P, M and K as typed letters move like Down, Right and Left.
                       "\"P\" Space \"M\" shot moved \"K\" shot final Enter Enter");
  EXPECT_EQ(ran.exit_code, 0) << ran.err;
  // The cursor shows from the first key on.
  ExpectGrid(shot("grid"), {});
  ExpectGrid(shot("corner"), {{1, 1, 2}});
  ExpectGrid(shot("moved"), {{1, 1, 1}, {2, 3, 1}, {3, 3, 2}});
  ExpectGrid(shot("final"), {{1, 1, 1}, {2, 3, 3}});
  expect_golden("final", "fleet_count");
  const std::string report = kWorking + Counts(2, 0, 0, 0) + kExit;
  EXPECT_EQ(ran.out.substr(ran.out.size() - report.size() - 1), report + "\n") << ran.out;
}

TEST_F(FleetCountRun, EveryAnswerButExactlyTwoOpensTheEditor) {
  put("pole.txt", Pole({"1111000000", "", "", "", "", "", "", "", "", ""}));
  for (const std::string answer : {"1", "", " 2", "2 ", "22"}) {
    const auto ran = run("fleet_count", "\"" + answer + "\" Enter Enter shot grid Enter Enter");
    EXPECT_EQ(ran.exit_code, 0) << '"' << answer << "\": " << ran.err;
    EXPECT_NE(ran.out.find("Редактор для задания расположения кораблей"), std::string::npos)
        << '"' << answer << '"';
    EXPECT_NE(ran.out.find(Counts(0, 0, 0, 0)), std::string::npos) << '"' << answer << '"';
    ExpectGrid(shot("grid"), {});
  }
}

TEST_F(FleetCountRun, EditorInstructionsThenGraphicsThatCannotStart) {
  kit_test::RunOptions options = kit_test::WithInput("1\n\n");
  options.env = {
      {"TIVA_DISPLAY", ""}, {"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}, {"TIVA_CLOCK", "virtual"}};
  const auto ran = kit_test::RunProgram(kit_test::BinPath("fleet_count"), {}, options);
  EXPECT_EQ(ran.exit_code, 1);
  // The program says only what to do about the display; on a machine
  // without a sound card the host's sound library may complain on its own
  // when the tune starts.
  std::string own_messages;
  std::istringstream lines(ran.err);
  for (std::string line; std::getline(lines, line);)
    if (line.rfind("ALSA lib ", 0) != 0) own_messages += line + "\n";
  EXPECT_EQ(own_messages, kit_test::NoDisplayNote("fleet_count"));
  EXPECT_EQ(ran.out,
            kQuestion +
                "                  Редактор для задания расположения кораблей\n\n"
                "Нажмите Enter, когда закончите читать этот текст.\n\n"
                "Далее идет инструкция по редактору:\n\n"
                "           Передвигайте курсор (клетка с красным контуром)\n"
                "           с помощью \"ArrowKeys\".\n\n"
                "           Если хотите выбрать положение палуб корабля (или отменить) \n"
                "           (или отменить предыдущие), нажмите пробел. \n\n"
                "           Для завершения работы с редактором нажмите клавишу Enter. \n\n"
                "           Не забудьте строго соблюдать правила размещения кораблей. \n\n\n");
}

}  // namespace
