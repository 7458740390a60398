// Whole print runs of both console editions on the headless screen over
// the demo classroom, with the printer sent to a file: from the output-
// mode menu through the numbering questions to the printed sheets and
// back, in graphics on the EGA screen and on the text screen on the CGA.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "core/cp866.h"
#include "printer/expected_printout.h"
#include "support/demo_classroom.h"

namespace {

using namespace rtl::literals;
namespace fs = std::filesystem;

// A section heading of the material, there when section titles are on.
const std::string kMethodHeading = std::string(24, ' ') + std::string("Метод решения"_cp);

struct PrintRun {
  kit_test::EditionRoute route;
  const char* adapter;
  // Sheets of the chosen material with section titles and without them.
  int sheets_with_titles, sheets_without;
};

const PrintRun kRuns[] = {
    {kit_test::kEditionRoutes[0], "EGA", 2, 2},
    {kit_test::kEditionRoutes[0], "CGA", 2, 2},
    {kit_test::kEditionRoutes[1], "EGA", 3, 3},
    {kit_test::kEditionRoutes[1], "CGA", 3, 3},
};

class PrintDialogue : public kit_test::DemoClassroomRun,
                      public ::testing::WithParamInterface<PrintRun> {
 protected:
  const PrintRun& run() const { return GetParam(); }
  bool text_mode() const { return std::string(run().adapter) != "EGA"; }
  kit_test::Ran Print(const std::string& keys) {
    const std::string to_menu = text_mode() ? run().route.to_output_cga : run().route.to_output_ega;
    return DemoClassroomRun::Run(run().route.program, to_menu + " wait 1 shot menu " + keys,
                                 run().adapter, {{"TIVA_LPT1", (dir() / "lpt1.out").string()}});
  }
  // Enter at every sheet prompt; on the text screen first the Enter that
  // says the printer is ready.
  std::string sheets(int count) const {
    std::string keys = text_mode() ? " Enter" : "";
    for (int i = 0; i < count; ++i) keys += " wait 0.5 Enter";
    return keys;
  }
  std::string title() const { return rtl::to_cp866(run().route.topic_title); }
  // The output-mode menu is back as it was; on the CGA with the frame
  // drawn afresh after the text screen.
  void expect_menu_back(const char* shot) {
    const auto back = Shot(shot), menu = Shot("menu");
    ASSERT_EQ(back.pixels.size(), menu.pixels.size()) << shot << " is not the graphics screen";
    EXPECT_TRUE(back == menu) << shot;
  }
};

INSTANTIATE_TEST_SUITE_P(EditionsAndAdapters, PrintDialogue, ::testing::ValuesIn(kRuns),
                         [](const auto& info) {
                           return std::string(info.param.route.program) + "_" + info.param.adapter;
                         });

TEST_P(PrintDialogue, NumberedFromTheTypedNumberWithSectionTitles) {
  // Printer; "Да", pages numbered; 7; "Да", section titles.
  const auto ran =
      Print("Down Enter Enter \"7\" wait 0.5 shot number Enter Enter wait 0.5 shot prompt" +
            sheets(run().sheets_with_titles) + " wait 1 shot back" + kit_test::kLeave);
  ASSERT_EQ(ran.exit_code, 0) << ran.err;

  const std::string material = get("v0.dan");
  EXPECT_NE(material.find(kMethodHeading), std::string::npos);
  EXPECT_EQ(get("lpt1.out"), kit_test::Printout(kit_test::MaterialLines(material), 7, title()));
  expect_menu_back("back");
  if (text_mode()) {
    // The text screen echoes to standard output, in UTF-8.
    EXPECT_NE(ran.out.find("Подготовьте пpинтеp к печати"), std::string::npos) << ran.out;
    EXPECT_NE(ran.out.find("Вставьте в принтер лист N   2"), std::string::npos);
  } else {
    EXPECT_TRUE(Shot("prompt") != Shot("menu"));
  }
  // The typed number shows in white in the entry box's black field.
  const auto number = Shot("number");
  ASSERT_FALSE(number.empty());
  const int field_y1 = text_mode() ? 86 : 150, field_y2 = text_mode() ? 96 : 169;
  int white = 0;
  for (int y = field_y1; y <= field_y2; ++y)
    for (int x = 303; x <= 347; ++x) white += (number.at(x, y) >> 16) == 0xFF;
  EXPECT_GT(white, 10);
}

TEST_P(PrintDialogue, ALineThatIsNoNumberLeavesTheFieldEmptyForTheNextTry) {
  // Printer; "Да", pages numbered; "abc" refused, then 7.
  const auto ran = Print(R"(Down Enter Enter "abc" Enter "7" wait 0.5 shot number Enter)" +
                         std::string(kit_test::kLeave));
  ASSERT_EQ(ran.exit_code, 0) << ran.err;
  // Only the 7 shows in the black field, at its left; the cells where "bc"
  // stood are black again (the cursor line under the 7 ends at x 320).
  const auto number = Shot("number");
  ASSERT_FALSE(number.empty());
  const int field_y1 = text_mode() ? 86 : 150, field_y2 = text_mode() ? 96 : 169;
  int white_left = 0, white_right = 0;
  for (int y = field_y1; y <= field_y2; ++y)
    for (int x = 303; x <= 347; ++x)
      (x <= 320 ? white_left : white_right) += (number.at(x, y) >> 16) == 0xFF;
  EXPECT_GT(white_left, 5);
  EXPECT_EQ(white_right, 0);
}

// A line far longer than the field, refused: while it is typed, only the
// entry box changes (tiva shows the line's end in the field, tiva_m its
// first three characters), and once it is refused the screen is as before
// it, with no band of blanked cells across the panel and the frame.
TEST_P(PrintDialogue, ALongRefusedLineDrawsNothingOutsideTheEntryBox) {
  const auto ran = Print(
      R"(Down Enter Enter wait 0.5 shot empty "abcdefghijklmnopqrstuvwxyz0123456789abcdefghij")"
      R"( shot long Enter shot refused "7" Enter)" +
      std::string(kit_test::kLeave));
  ASSERT_EQ(ran.exit_code, 0) << ran.err;
  const auto empty = Shot("empty"), long_line = Shot("long");
  ASSERT_FALSE(empty.empty());
  ASSERT_EQ(long_line.pixels.size(), empty.pixels.size());
  const auto scale_y = [&](int y) { return (y * empty.height + 175) / 350; };
  int changed_inside = 0;
  for (int y = 0; y < empty.height; ++y)
    for (int x = 0; x < empty.width; ++x) {
      const bool inside = x >= 285 && x <= 365 && y >= scale_y(132) && y <= scale_y(187);
      if (long_line.at(x, y) == empty.at(x, y)) continue;
      ASSERT_TRUE(inside) << "drawn at " << x << ", " << y;
      ++changed_inside;
    }
  EXPECT_GT(changed_inside, 20) << "the typed line shows in the field";
  EXPECT_TRUE(Shot("refused") == empty);
}

TEST_P(PrintDialogue, UnnumberedWithoutSectionTitlesThenTheScreenOutput) {
  // Printer; "Hет", no page numbers; "Hет", no section titles; then the
  // same selection on the screen.
  const auto ran = Print("Down Enter Right Enter Right Enter" + sheets(run().sheets_without) +
                         " wait 1 shot back Enter wait 1 Esc wait 1" + kit_test::kLeave);
  ASSERT_EQ(ran.exit_code, 0) << ran.err;

  const std::string printed = get("lpt1.out");
  ASSERT_FALSE(printed.empty());
  const std::string first_sheet = printed.substr(0, printed.find('\f'));
  EXPECT_EQ(first_sheet.find(kMethodHeading), std::string::npos);
  EXPECT_EQ(first_sheet.rfind("\r\n" + std::string(31, ' ') + "\r\n\r\n" + std::string(20, ' ') +
                                  title() + "\r\n\r\n",
                              0),
            0u)
      << first_sheet;
  EXPECT_EQ(std::count(printed.begin(), printed.end(), '\f'), run().sheets_without);
  expect_menu_back("back");
  // The graphics printer turns the section titles on again for the screen;
  // the text printer leaves them off.
  const bool titles_after = get("v0.dan").find(kMethodHeading) != std::string::npos;
  EXPECT_EQ(titles_after, !text_mode());
}

// The graphics screen's print runs; the text screen prompts on its own.
class GraphicsPrintDialogue : public PrintDialogue {};
INSTANTIATE_TEST_SUITE_P(Editions, GraphicsPrintDialogue, ::testing::Values(kRuns[0], kRuns[2]),
                         [](const auto& info) { return std::string(info.param.route.program); });

// On the graphics screen «Печать пошла...» stays a second for each sheet,
// however quickly the sheet went out, then the next prompt comes.
TEST_P(GraphicsPrintDialogue, ThePrintingNoticeStaysASecondForEachSheet) {
  const auto ran = Print(
      "Down Enter Right Enter Right Enter wait 0.5 shot prompt Enter wait 0.2 shot first"
      " wait 0.7 shot still wait 0.3 shot next Enter wait 0.9 shot second" +
      sheets(run().sheets_without - 2) + " wait 1.2" + kit_test::kLeave);
  ASSERT_EQ(ran.exit_code, 0) << ran.err;
  const auto prompt = Shot("prompt"), first = Shot("first");
  ASSERT_FALSE(first.empty());
  EXPECT_TRUE(first != prompt) << "the notice replaces the prompt";
  EXPECT_TRUE(Shot("still") == first) << "the notice at 0.9 s";
  EXPECT_TRUE(Shot("second") == first) << "the notice of the second sheet";
  EXPECT_TRUE(Shot("next") == prompt) << "the next sheet's prompt at 1.2 s";
  const std::string printed = get("lpt1.out");
  EXPECT_EQ(std::count(printed.begin(), printed.end(), '\f'), run().sheets_without);
}

TEST_P(PrintDialogue, EscAtTheFirstPromptPrintsNothing) {
  const auto ran = Print("Down Enter Right Enter Enter" + std::string(text_mode() ? " Enter" : "") +
                         " wait 0.5 Esc wait 1 shot back" + kit_test::kLeave);
  ASSERT_EQ(ran.exit_code, 0) << ran.err;
  EXPECT_EQ(get("lpt1.out"), "");
  expect_menu_back("back");
}

TEST_P(PrintDialogue, AFailedAssemblyPrintsNothing) {
  fs::remove(dir() / (std::string(run().route.program) == "tiva" ? "a1.txt" : "a5.txt"));
  const auto ran =
      Print(std::string("Down Enter Right Enter Enter wait 6 shot back") + kit_test::kLeave);
  ASSERT_EQ(ran.exit_code, 0) << ran.err;
  EXPECT_FALSE(fs::exists(dir() / "lpt1.out"));
  EXPECT_TRUE(Shot("back") == Shot("menu"));
}

TEST_P(PrintDialogue, APrinterThatFailsEndsTheProgramWithItsError) {
  const std::string to_menu = text_mode() ? run().route.to_output_cga : run().route.to_output_ega;
  const auto ran = DemoClassroomRun::Run(
      run().route.program, to_menu + " Down Enter Right Enter Enter" + sheets(1) + kit_test::kLeave,
      run().adapter, {{"TIVA_LPT1", "/dev/full"}});
  EXPECT_EQ(ran.exit_code, 101) << ran.err;
  EXPECT_NE(ran.err.find("LPT1"), std::string::npos) << ran.err;
}

}  // namespace
