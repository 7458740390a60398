// F1 in whole runs of the mouse edition over the demo classroom, on the
// EGA and the CGA screen: the help page of each screen of the printing
// road, the number entry's page, a short and a missing help file; and no
// help in the built-in edition.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/demo_classroom.h"

namespace {

namespace fs = std::filesystem;

class HelpDialogue : public kit_test::DemoClassroomRun,
                     public ::testing::WithParamInterface<const char*> {
 protected:
  const char* adapter() const { return GetParam(); }
  bool cga() const { return std::string(adapter()) == "CGA"; }
  // The help box, design x 152..485 and y 50..301 on the screen in use.
  kit_test::Image Box(const std::string& shot) {
    return cga() ? Area(Shot(shot), 152, 29, 485, 172) : Area(Shot(shot), 152, 50, 485, 301);
  }
  // On a screen: a shot, F1 and a shot of the page, a key to close it
  // and a shot again.
  static std::string HelpOn(const std::string& screen) {
    return " wait 1 shot on" + screen + " F1 wait 1 shot help" + screen + " Esc wait 1 shot off" +
           screen;
  }
};

INSTANTIATE_TEST_SUITE_P(Adapters, HelpDialogue, ::testing::Values("EGA", "CGA"));

TEST_P(HelpDialogue, F1ShowsThePageOfEachScreenAndTheNumberEntryShowsTheFirst) {
  // Topics, problems, sections, output mode, numbering question, number
  // entry, section titles question; then back and out.
  const std::string keys = std::string("\"x\"") + HelpOn("0") + " Left Left Enter" + HelpOn("1") +
                           " Left Left Up Up Up Up Ins Ins Enter" + HelpOn("2") +
                           " Ins Ins Ins Ins Ins Ins Ins Enter" + HelpOn("3") + " Down Enter" +
                           HelpOn("8") + " Enter" + HelpOn("4") + " \"7\" Enter" + HelpOn("5") +
                           " Esc Esc" + kit_test::kLeave;
  const auto ran = Run("tiva_m", keys, adapter());
  ASSERT_EQ(ran.exit_code, 0) << ran.err;
  for (const char* screen : {"0", "1", "2", "3", "8", "4", "5"}) {
    SCOPED_TRACE(std::string("screen ") + screen);
    const std::string on = std::string("on") + screen, help = std::string("help") + screen;
    ASSERT_FALSE(Shot(help).empty());
    EXPECT_TRUE(Shot(help) != Shot(on));
    EXPECT_TRUE(Shot(std::string("off") + screen) == Shot(on)) << "the screen as it was";
  }
  EXPECT_TRUE(Box("help4") == Box("help0")) << "the number entry shows the first page";
  for (const char* screen : {"1", "2", "3", "8", "5"})
    EXPECT_TRUE(Box(std::string("help") + screen) != Box("help0")) << screen;
}

TEST_P(HelpDialogue, TheComputerAndGroupNumberScreensShowTheFirstPage) {
  const std::string to_menu =
      cga() ? kit_test::kEditionRoutes[1].to_output_cga : kit_test::kEditionRoutes[1].to_output_ega;
  // Output mode -> network -> individual work -> the teacher or the program.
  const std::string to_executor = to_menu + " wait 1 Down Down Enter wait 1 Down Enter wait 1";
  const std::pair<const char*, const char*> screens[] = {{"15", " Enter"}, {"16", " Down Enter"}};
  for (const auto& [screen, choice] : screens) {
    SCOPED_TRACE(std::string("screen ") + screen);
    const auto ran = Run("tiva_m",
                         "\"x\"" + HelpOn("0") + " " + to_executor.substr(4) + choice +
                             HelpOn(screen) + " F10 \"y\"",
                         adapter());
    ASSERT_EQ(ran.exit_code, 0) << ran.err;
    const std::string help = std::string("help") + screen;
    ASSERT_FALSE(Shot(help).empty());
    EXPECT_TRUE(Box(help) == Box("help0"));
    EXPECT_TRUE(Shot(std::string("off") + screen) == Shot(std::string("on") + screen));
  }
}

// The second click of a double click waits for the next look at the mouse;
// the screen that took the first is gone by then, and the click goes with
// it: a double click that ends the splash screen, or closes a help page,
// closes no help page that F1 opens at once after it.
TEST_P(HelpDialogue, TheRestOfADoubleClickClosesNoHelpPage) {
  const std::string double_click = " press left release left press left release left";
  const std::string keys = double_click + " wait 0.1 shot menu F1 wait 0.1 shot help" +
                           double_click + " wait 0.1 shot closed F1 wait 0.1 shot again Esc" +
                           kit_test::kLeave;
  const auto ran = Run("tiva_m", keys, adapter());
  ASSERT_EQ(ran.exit_code, 0) << ran.err;
  ASSERT_FALSE(Shot("help").empty());
  EXPECT_TRUE(Shot("help") != Shot("menu")) << "the page opened on F1 stays";
  EXPECT_TRUE(Shot("closed") == Shot("menu")) << "a click closes it";
  EXPECT_TRUE(Shot("again") == Shot("help")) << "and the next F1 opens it again";
}

TEST_P(HelpDialogue, PagesMissingAtTheEndOfAShortFileAreEmpty) {
  // 25 lines: pages 0 and 1, and half of page 2.
  std::string lines;
  for (int i = 1; i <= 25; ++i) lines += "line " + std::to_string(i) + "\r\n";
  put("tiva.hlp", lines);
  const std::string to_menu =
      cga() ? kit_test::kEditionRoutes[1].to_output_cga : kit_test::kEditionRoutes[1].to_output_ega;
  const std::string keys = std::string(to_menu) + " Esc" + HelpOn("2") + " Enter" + HelpOn("3") +
                           " Down Enter" + HelpOn("8") + kit_test::kLeave;
  const auto ran = Run("tiva_m", keys, adapter());
  ASSERT_EQ(ran.exit_code, 0) << ran.err;
  EXPECT_TRUE(Box("help3") == Box("help8")) << "both empty";
  EXPECT_TRUE(Box("help2") != Box("help3")) << "page 2 has five lines";
}

TEST_P(HelpDialogue, AMissingHelpFileIsReportedAndEndsTheProgram) {
  fs::remove(dir() / "tiva.hlp");
  // The message stays 4 s, the program ends 2 s later.
  const auto ran = Run("tiva_m",
                       "\"x\" wait 1 shot menu F1 wait 3 shot message wait 2 shot after"
                       " wait 2 shot ended Esc \"y\"",
                       adapter());
  EXPECT_EQ(ran.exit_code, 0) << ran.err;
  EXPECT_TRUE(Shot("message") != Shot("menu"));
  EXPECT_TRUE(Shot("after") == Shot("menu"));
  EXPECT_FALSE(fs::exists(dir() / "ended.png")) << "the program went on";
}

TEST_P(HelpDialogue, TheBuiltInEditionHasNoHelp) {
  fs::remove(dir() / "tiva.hlp");
  const auto ran =
      Run("tiva", "\"x\" wait 1 shot menu F1 wait 1 shot f1" + std::string(kit_test::kLeave),
          adapter());
  ASSERT_EQ(ran.exit_code, 0) << ran.err;
  EXPECT_TRUE(Shot("f1") == Shot("menu"));
}

}  // namespace
