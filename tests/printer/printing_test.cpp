// The printers on a headless EGA screen with the printer "LPT1" sent to a
// file: the printed bytes for materials of different lengths, numbering
// and keys, and what each printer shows meanwhile.

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/cp866.h"
#include "core/runtime_error.h"
#include "gfx/graph.h"
#include "printer/expected_printout.h"
#include "support/temp_dir.h"
#include "text/crt.h"
#include "text/keyboard.h"
#include "text/text_screen.h"
#include "toolkit/graphics_fixture.h"
#include "toolkit/panel.h"
#include "toolkit/printer/printers.h"
#include "toolkit/state.h"

namespace {

using namespace rtl::literals;
using tiva::state;

struct Printer {
  const char* name;
  bool text_mode;
};
constexpr Printer kGraphicsPrinter{"graphics", false};
constexpr Printer kTextPrinter{"text", true};

std::string Lines(int count) {
  std::string text;
  for (int i = 1; i <= count; ++i) text += "L" + std::to_string(i) + "\r\n";
  return text;
}

class PrinterTest : public kit_test::TempDir {
 protected:
  void SetUp() override {
    TempDir::SetUp();
    ::setenv("TIVA_CLOCK", "virtual", 0);
    ::setenv("TIVA_DISPLAY", "headless", 1);
    ::setenv("TIVA_ADAPTER", "EGA", 1);
    ::setenv("TIVA_LPT1", (dir() / "lpt1.out").c_str(), 1);
    tiva::ResetState();
    tiva::SelectEdition(tiva::kTiva);
    int driver = graph::EGA, mode = graph::EGAHi;
    graph::InitGraph(driver, mode, "");
    ASSERT_EQ(graph::GraphResult(), graph::grOk);
    state.D = driver;
    state.M = mode;
    graph::SetTextJustify(graph::CenterText, graph::CenterText);
    crt::Screen() = crt::TextScreen{};
    crt::FlushKeyboard();
    previous_device_ = crt::SetDevice(&keys);
    // A printer waiting for a key that never comes would end the program,
    // and with it the test, as if it had passed.
    exit_guard_ = rtl::AddExitHook([] {
      std::fputs("the printer waited for more keys than the test gave\n", stderr);
      std::_Exit(1);
    });
    state.NumOfTema = 3;
    state.NameOfTema[3] = "Циклы"_cp;
    state.NumProc = 7;
  }
  void TearDown() override {
    rtl::RemoveExitHook(exit_guard_);
    crt::SetDevice(previous_device_);
    graph::CloseGraph();
    ::unsetenv("TIVA_LPT1");
    TempDir::TearDown();
  }

  // Runs the printer with `keys` at its sheet prompts: E Enter, q Esc, x a
  // letter, D the Down key. The text printer first gets the Enter that
  // says the printer is ready. A last key must be left unread. The keys
  // come 100 ms apart, the first after `first_ms`.
  void print(const Printer& printer, const std::string& sheet_keys, int first_ms = 100) {
    std::int64_t at = dos::NowMs() + first_ms - 100;
    const auto next = [&at] { return at += 100; };
    if (printer.text_mode) keys.type(next(), crt::key::kEnter);
    for (char key : sheet_keys) {
      if (key == 'E') keys.type(next(), crt::key::kEnter);
      if (key == 'q') keys.type(next(), crt::key::kEsc);
      if (key == 'x') keys.type(next(), 'x');
      if (key == 'D') keys.extended(next(), crt::key::kDown);
    }
    keys.type(next(), 'z');
    if (printer.text_mode)
      tiva::pof_tiv(state.t0, state.z0, state.s0, state.NumProc, state.Num_Of_List);
    else
      tiva::pof_ppp();
    EXPECT_EQ(crt::ReadKey(), 'z') << "a key after the last prompt was read";
    EXPECT_EQ(state.NumProc, 3);
    EXPECT_EQ(state.ch1, '0');
  }
  std::string printed() { return get("lpt1.out"); }

  kit_test::TimedKeys keys;

 private:
  crt::ConsoleDevice* previous_device_ = nullptr;
  int exit_guard_ = 0;
};

class BothPrinters : public PrinterTest, public ::testing::WithParamInterface<Printer> {};

INSTANTIATE_TEST_SUITE_P(Printers, BothPrinters, ::testing::Values(kGraphicsPrinter, kTextPrinter),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(BothPrinters, PrintSheetsOfFiftyLinesNumberedPageByPage) {
  struct Case {
    int lines;
    std::optional<int> first_number;  // empty: numbering off, from 3
    const char* keys;
    int sheets;  // printed
    int next_number;
  } cases[] = {
      {120, 5, "EEE", 3, 8},  // the third sheet holds 20 lines
      {50, 1, "E", 1, 2},     // no prompt after the only sheet
      {51, 1, "EE", 2, 3},    // one line on the second
      {60, std::nullopt, "EE", 2, 5},
      {0, 5, "E", 1, 6},       // one empty line
      {120, 1, "Eq", 1, 2},    // Esc at the second prompt
      {120, 1, "q", 0, 1},     // Esc at the first
      {30, 1, "xE", 1, 2},     // another key asks for the same sheet
      {30, 1, "DE", 1, 2},     // so does an extended one
      {101, -1, "EEE", 3, 2},  // -1, 0, 1
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.lines) + " lines, keys " + c.keys);
    std::filesystem::remove(dir() / "lpt1.out");
    put("v0.dan", Lines(c.lines));
    state.NumListOn = c.first_number ? 0 : 1;
    state.Num_Of_List = static_cast<tiva::int16>(c.first_number.value_or(3));
    print(GetParam(), c.keys);
    EXPECT_EQ(printed(), kit_test::Printout(kit_test::MaterialLines(Lines(c.lines)), c.first_number,
                                            "3." + std::string("Циклы"_cp), c.sheets));
    EXPECT_EQ(state.Num_Of_List, c.next_number);
    EXPECT_EQ(state.Print, c.sheets > 0 ? 1 : 0);
  }
}

TEST_P(BothPrinters, EmptyMaterialPrintsOneSheetWithTheHeaderAndAnEmptyLine) {
  put("v0.dan", "");
  state.Num_Of_List = 12;
  print(GetParam(), "E");
  EXPECT_EQ(printed(), "\r\n" + std::string(27, ' ') + "- 12 -\r\n\r\n" + std::string(20, ' ') +
                           std::string("3.Циклы"_cp) + "\r\n\r\n\r\n\f\r\n");
}

TEST_P(BothPrinters, MaterialLinesArePrintedUpToEightyCharacters) {
  const std::string long_line(100, 'w');
  put("v0.dan", long_line + "\r\nend\r\n");
  state.NumListOn = 1;
  print(GetParam(), "E");
  EXPECT_NE(printed().find("\r\n" + std::string(80, 'w') + "\r\nend\r\n\f\r\n"), std::string::npos)
      << printed();
}

// Every pixel of the active page.
std::vector<int> Pixels() {
  std::vector<int> pixels;
  for (int y = 0; y <= graph::GetMaxY(); ++y)
    for (int x = 0; x <= graph::GetMaxX(); ++x) pixels.push_back(graph::GetPixel(x, y));
  return pixels;
}

// Row y (1-based) of the text screen, trailing blanks removed.
std::string Row(int y) {
  std::string text;
  for (const auto& cell : crt::Screen().cells[y - 1]) text += static_cast<char>(cell.ch);
  return text.substr(0, text.find_last_not_of(' ') + 1);
}

TEST_F(PrinterTest, TextPrinterAsksForThePrinterThenForEachSheetByNumber) {
  put("v0.dan", Lines(120));
  state.PunktOn = 2;
  // Rows 10 and 12 and the key box each time the screen waits and row 10
  // has changed.
  struct Seen {
    std::string row10, row12, box[3];
  };
  std::vector<Seen> seen;
  keys.on_pump = [&seen] {
    if (!seen.empty() && seen.back().row10 == Row(10)) return;
    seen.push_back({Row(10), Row(12), {Row(23), Row(24), Row(25)}});
  };
  print(kTextPrinter, "xxEq");
  keys.on_pump = nullptr;

  ASSERT_EQ(seen.size(), 4u);
  const auto column15 = [](std::string_view text) {
    return std::string(14, ' ') + std::string(text);
  };
  EXPECT_EQ(seen[0].row10, column15("          Подготовьте пpинтеp к печати"_cp));
  EXPECT_EQ(seen[0].row12, column15("           и нажмите клавишу RETURN."_cp));
  EXPECT_EQ(seen[1].row10, column15("    Вставьте в принтер лист N   1"_cp));
  EXPECT_EQ(seen[1].box[0],
            "┌────────────────────────────────────────────────────────────────────────────┐"_cp);
  EXPECT_EQ(seen[1].box[1],
            "│         RETURN - начало печати.              ESC - отмена печати.          │"_cp);
  EXPECT_EQ(seen[1].box[2],
            "└────────────────────────────────────────────────────────────────────────────┘"_cp);
  EXPECT_EQ(seen[2].row10, column15("    Вставьте в принтер лист N   2"_cp));
  EXPECT_EQ(seen[3].row10, "") << "the screen is cleared at the end";
  EXPECT_EQ(Row(25), "");
  EXPECT_EQ(state.PunktOn, 2) << "the text printer keeps the section titles switch";
  const std::string out = printed();
  EXPECT_EQ(std::count(out.begin(), out.end(), '\f'), 1);
}

TEST_F(PrinterTest, GraphicsPrinterPromptsInItsBoxAndLeavesAnEmptyWindow) {
  put("v0.dan", Lines(10));
  state.PunktOn = 2;
  const int max_x = graph::GetMaxX(), max_y = graph::GetMaxY();
  // Colours met in a rectangle of the screen.
  const auto colours = [](int x1, int y1, int x2, int y2) {
    std::set<int> met;
    for (int y = y1; y <= y2; ++y)
      for (int x = x1; x <= x2; ++x) met.insert(graph::GetPixel(x, y));
    return met;
  };
  bool looked = false;
  keys.on_pump = [&] {
    if (looked) return;
    looked = true;
    // "Вставьте в принтер лист", 23 characters centred on (320, 130).
    EXPECT_EQ(colours(228, 126, 411, 133), (std::set<int>{graph::Black, graph::White}));
    EXPECT_EQ(colours(22, 22, max_x - 22, 125), std::set<int>{graph::White});
    EXPECT_EQ(colours(22, 134, max_x - 22, max_y - 22), std::set<int>{graph::White});
    // Red key names, yellow words in the frame's bottom band.
    EXPECT_TRUE(colours(100, 335, 139, 342).contains(graph::LightRed));
    EXPECT_TRUE(colours(148, 335, 187, 342).contains(graph::Yellow));
    EXPECT_TRUE(colours(380, 335, 443, 342).contains(graph::LightRed));
    EXPECT_TRUE(colours(459, 335, 506, 342).contains(graph::Yellow));
  };
  tiva::DrawIndicator(0, 0, max_x, max_y, 5);
  const auto band = Pixels();
  graph::SetColor(graph::Yellow);
  print(kGraphicsPrinter, "E");
  keys.on_pump = nullptr;

  EXPECT_TRUE(looked);
  EXPECT_EQ(colours(22, 22, max_x - 22, max_y - 22), std::set<int>{graph::White});
  EXPECT_TRUE(Pixels() == band) << "the hint erased, the frame as it was";
  EXPECT_EQ(graph::GetColor(), graph::Yellow) << "the drawing colour as it was";
  EXPECT_EQ(state.PunktOn, 0) << "the next screen output has section headings again";
}

TEST_F(PrinterTest, GraphicsPrinterWaitsWithTheScreenSaverWhoseKeyIsDropped) {
  put("v0.dan", Lines(30));
  state.TimeDelay = 1;
  // The first Enter ends the saver and is dropped; the second prints the
  // only sheet.
  print(kGraphicsPrinter, "EE", 2500);
  const std::string out = printed();
  EXPECT_EQ(std::count(out.begin(), out.end(), '\f'), 1);
}

}  // namespace
