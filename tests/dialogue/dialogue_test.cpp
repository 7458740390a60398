// Whole dialogues of both console editions on the headless screen, over
// the demo bank: from the topic menu to the material on the screen and
// back to the output-mode menu with the selection kept.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>

#include "core/cp866.h"
#include "support/demo_classroom.h"

namespace {

using namespace rtl::literals;
namespace fs = std::filesystem;

struct Edition {
  const char* program;
  // From the splash screen to the section menu: a topic and its problems 1
  // and 2 marked, on the EGA and on the CGA screen, whose arrow steps are
  // shorter.
  const char* to_sections_ega;
  const char* to_sections_cga;
  const char* topic;
  // From the splash screen's end to the problem menu, on every screen.
  const char* to_problems;
};

// tiva: topic 1 under the arrow. tiva_m: nine topics with the arrow right
// of the column, on topic 5; its 24 problems in two columns with the arrow
// right of the first, two steps left and four up onto problem 1.
const Edition kEditions[] = {
    {"tiva", R"("x" Enter Ins Ins Enter)", R"("x" Enter Ins Ins Enter)", "1", "Enter"},
    {"tiva_m", R"("x" Left Left Enter Left Left Up Up Up Up Ins Ins Enter)",
     R"("x" Left Left Enter Left Left Up Up Up Up Ins Ins Enter)", "5", "Left Left Enter"},
};
// Seven sections marked, and Enter on the eighth (which tiva_m marks too).
constexpr const char* kSections = " Ins Ins Ins Ins Ins Ins Ins Enter";

class Dialogue : public kit_test::DemoClassroomRun, public ::testing::WithParamInterface<Edition> {
 protected:
  const Edition& edition() const { return GetParam(); }
  std::string to_output_menu(bool cga = false) const {
    return std::string(cga ? edition().to_sections_cga : edition().to_sections_ega) + kSections;
  }
  // Leaves from the output-mode menu: Home, then Esc on the topic menu.
  static constexpr const char* kLeave = R"( Home Esc "y")";
};

INSTANTIATE_TEST_SUITE_P(Editions, Dialogue, ::testing::ValuesIn(kEditions),
                         [](const auto& info) { return std::string(info.param.program); });

TEST_P(Dialogue, ShowsTheMaterialPageByPageAndComesBackWithTheMarksKept) {
  const std::string keys = to_output_menu() +
                           " wait 1 shot menu Enter shot page1 PgDn shot page2 PgUp shot again"
                           " PgUp shot still Esc wait 1 shot back Enter shot second Esc" +
                           kLeave;
  const auto ran = Run(edition().program, keys);
  ASSERT_EQ(ran.exit_code, 0) << ran.err;

  const std::string material = get("v0.dan");
  EXPECT_EQ(material.rfind(" \r\n" + std::string(18, ' ') + "1.", 0), 0u) << material;
  EXPECT_NE(material.find("\r\n \r\n" + std::string(18, ' ') + "2."), std::string::npos);
  EXPECT_NE(material.find("\r\n   \r\n"), std::string::npos) << "the statement's 3-space line";
  EXPECT_NE(material.find(std::string(24, ' ') + std::string("Метод решения"_cp)),
            std::string::npos);

  EXPECT_TRUE(Shot("page1") != Shot("menu"));
  EXPECT_TRUE(Shot("page2") != Shot("page1"));
  EXPECT_TRUE(Shot("again") == Shot("page1"));
  EXPECT_TRUE(Shot("still") == Shot("page1")) << "PgUp on the first page stays there";
  EXPECT_TRUE(Shot("back") == Shot("menu")) << "back on the output-mode menu";
  EXPECT_TRUE(Shot("second") == Shot("page1")) << "the same marks give the same material";
}

TEST_P(Dialogue, ClosingTheWindowAsksTheExitQuestionOrLeavesTheScreen) {
  // On a menu a close asks the exit question, as F10 does, and another
  // close leaves the question open; in the viewer it is Esc.
  const std::string keys =
      to_output_menu() +
      R"( wait 1 shot menu close wait 0.1 shot asked close wait 0.1 shot still "n" wait 0.1)"
      R"( shot declined F10 wait 0.1 shot f10 "n" Enter wait 1 shot page close wait 1 shot back)"
      R"( close wait 0.1 "y")";
  const auto ran = Run(edition().program, keys);
  ASSERT_EQ(ran.exit_code, 0) << ran.err;
  EXPECT_TRUE(Shot("asked") != Shot("menu"));
  EXPECT_TRUE(Shot("asked") == Shot("f10")) << "the exit question";
  EXPECT_TRUE(Shot("still") == Shot("asked"));
  EXPECT_TRUE(Shot("declined") == Shot("menu"));
  EXPECT_TRUE(Shot("page") != Shot("menu"));
  EXPECT_TRUE(Shot("back") == Shot("menu")) << "out of the viewer, back on the output-mode menu";
}

// On the number entries a close is what Esc is there: tiva_m's page- and
// group-number entries ask the exit question, tiva's, which know no Esc,
// take no notice of it.
TEST_P(Dialogue, ClosingTheWindowOnTheNumberEntries) {
  const bool asks = std::string(edition().program) == "tiva_m";
  for (const char* entry : {" Down Enter wait 1 Enter wait 1",  // the first page's number
                            " Down Down Enter wait 1 Down Enter wait 1 Down Enter wait 1"}) {
    SCOPED_TRACE(entry);
    const std::string keys =
        to_output_menu() + entry + " wait 0.1 shot entry close wait 0.1" + " shot closed" +
        (asks ? R"( "n" wait 0.1 shot declined F10 "y")" : R"( "1" Enter wait 5 F10 "y")");
    const auto ran = Run(edition().program, keys);
    ASSERT_EQ(ran.exit_code, 0) << ran.err;
    if (asks) {
      EXPECT_TRUE(Shot("closed") != Shot("entry")) << "the exit question";
      EXPECT_TRUE(Shot("declined") == Shot("entry"));
    } else {
      EXPECT_TRUE(Shot("closed") == Shot("entry"));
    }
  }
}

TEST_P(Dialogue, TwoColourScreensShowTheMaterialInTextMode) {
  const std::string keys = to_output_menu(true) +
                           " wait 1 shot menu Enter shot page1 PgDn shot page2 Esc wait 1"
                           " shot back Enter shot again Esc wait 1 shot back2" +
                           kLeave;
  const auto ran = Run(edition().program, keys, "CGA");
  ASSERT_EQ(ran.exit_code, 0) << ran.err;
  // The text screen echoes to standard output.
  EXPECT_NE(ran.out.find("│       PgDn - след.стр.       PgUp - пред.стр.         Esc - выход"),
            std::string::npos)
      << ran.out;
  EXPECT_NE(ran.out.find(std::string(18, ' ') + "1."), std::string::npos);
  // The text page is 80 × 25 cells of 8 × 16 pixels; the menu is 640 × 200.
  EXPECT_TRUE(Shot("page1").pixels.size() != Shot("menu").pixels.size());
  EXPECT_TRUE(Shot("page2") != Shot("page1"));
  EXPECT_TRUE(Shot("again") == Shot("page1"));
  EXPECT_TRUE(Shot("back") == Shot("menu")) << "graphics again, the menu as it was";
  EXPECT_TRUE(Shot("back2") == Shot("back"));
}

TEST_P(Dialogue, MissingBankFileLeavesTheEarlierMaterialAndReturnsToTheMenu) {
  fs::remove(dir() / ("a" + std::string(edition().topic) + ".txt"));
  put("v0.dan", "earlier material\r\n");
  const std::string keys =
      to_output_menu() + " wait 1 shot menu Enter wait 0.5 shot stop wait 5 shot back" + kLeave;
  const auto ran = Run(edition().program, keys);
  ASSERT_EQ(ran.exit_code, 0) << ran.err;
  EXPECT_EQ(get("v0.dan"), "earlier material\r\n");
  EXPECT_TRUE(Shot("stop") != Shot("menu"));
  EXPECT_TRUE(Shot("back") == Shot("menu"));
}

// A bank line of 80 characters is drawn as far as it fits in the
// viewer's window: the frame's right side stays as the menu had it, and
// when the viewer ends the screen is the menu again.
TEST_P(Dialogue, ViewingALongLineLeavesTheFrameWhole) {
  std::string catalogue = "1 2 2 2 2 2 2 1\r\n";
  for (int problem = 2; problem <= 24; ++problem) catalogue += "2 2 2 2 2 2 2 1\r\n";
  for (const std::string topic : {"a1", "a5"}) {
    put(topic + ".kat", catalogue);
    put(topic + ".naz", "Long line\r\n");
    put(topic + ".txt", std::string(80, 'W') + "\r\n");
  }
  const auto ran = Run(
      edition().program,
      to_output_menu() + " wait 1 shot menu Enter wait 1 shot page Esc wait 1 shot back" + kLeave);
  ASSERT_EQ(ran.exit_code, 0) << ran.err;
  const auto page = Shot("page"), menu = Shot("menu");
  EXPECT_TRUE(Area(page, 618, 22, 639, 327) == Area(menu, 618, 22, 639, 327))
      << "the line stays off the frame";
  EXPECT_TRUE(Area(page, 29, 22, 617, 327) != Area(menu, 29, 22, 617, 327)) << "the page is shown";
  EXPECT_TRUE(Shot("back") == menu);
}

// On the two-colour screens the frame's inside is black from its sunken
// bevel on, 11 pixels from the top and bottom edges. A new screen clears
// all of it: the splash screen's prompt, the first topic button of a
// 200-line screen and the band lines of a 348-line one reach into it.
TEST_P(Dialogue, TwoColourScreensKeepNothingOfTheScreenBefore) {
  struct Screen {
    const char* adapter;
    int width, height;
  };
  for (const Screen screen : {Screen{"CGA", 640, 200}, Screen{"HERC", 720, 348}}) {
    SCOPED_TRACE(screen.adapter);
    const auto ran = Run(edition().program,
                         std::string(R"("x" wait 1 shot topics )") + edition().to_problems +
                             " wait 1 shot problems" + kLeave,
                         screen.adapter);
    ASSERT_EQ(ran.exit_code, 0) << ran.err;
    const int right = screen.width - 1 - 17, bottom = screen.height - 1 - 11;
    const auto black = [](const kit_test::Image& area) {
      return std::all_of(area.pixels.begin(), area.pixels.end(),
                         [](std::uint32_t c) { return c == 0; });
    };
    const auto topics = Shot("topics"), problems = Shot("problems");
    // Below the lowest topic button, the splash screen's prompt is gone.
    EXPECT_TRUE(black(Area(topics, 17, screen.height - 22, right, bottom)));
    // Above the first problem button nothing of the topic menu is left.
    EXPECT_TRUE(black(Area(problems, 17, 11, right, 21)));
  }
}

}  // namespace
