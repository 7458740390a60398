// The chooser's transitions: a screen's menu, the keys typed, and the
// console state that results, in both editions.

#include "toolkit/chooser/chooser.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "gfx/graph.h"
#include "text/keyboard.h"
#include "toolkit/design_space.h"
#include "toolkit/graphics_fixture.h"
#include "toolkit/panel.h"
#include "toolkit/state.h"

namespace {

using tiva::state;

struct Placement {
  int LX1, RX1, LX2, RX2, MInter, NButt, MX_Arr, MY_Arr;
};

// The screens' own menus.
constexpr Placement kTopics{200, 440, 30, 50, 30, 9, 320, 39};
constexpr Placement kProblems{40, 280, 40, 60, 22, 24, 180, 50};
constexpr Placement kSections{200, 440, 40, 60, 30, 8, 320, 50};
constexpr Placement kModes{220, 420, 100, 120, 30, 3, 320, 110};
constexpr Placement kQuestion{220, 280, 150, 170, 140, 2, 250, 160};
constexpr Placement kTwoButtons{220, 420, 100, 120, 30, 2, 320, 110};
// The mouse edition's lists: 13 topics in two columns, 3 problems low.
constexpr Placement kTopics13{40, 280, 40, 60, 23, 13, 303, 140};
constexpr Placement kProblems3{190, 450, 130, 150, 23, 3, 463, 230};

struct Case {
  const char* keys;  // key names, "n" and "R" typed as they are, "wait S" seconds passing
  int screen;
  Placement menu;
  int NumProc;
  std::vector<int> z0;  // the problems marked afterwards
  std::vector<int> s0;
  const char* t0 = "0";
  int NumListOn = -1;  // -1: untouched
  int PunktOn = -1;
};

std::vector<int> Marked(int count, auto&& mark) {
  std::vector<int> marked;
  for (int k = 1; k <= count; ++k)
    if (mark(k) == 1) marked.push_back(k);
  return marked;
}

class Chooser : public kit_test::GraphicsTest {
 protected:
  // Schedules the keys of `script` from now on.
  void type(const std::string& script) {
    std::istringstream words(script);
    std::int64_t at = dos::NowMs();
    for (std::string word; words >> word;) {
      namespace key = crt::key;
      if (word == "wait") {
        double seconds = 0;
        words >> seconds;
        at += static_cast<std::int64_t>(seconds * 1000);
      } else if (word == "Enter") {
        keys.type(at, key::kEnter);
      } else if (word == "Esc") {
        keys.type(at, key::kEsc);
      } else if (word == "Space") {
        keys.type(at, key::kSpace);
      } else if (word.size() == 1) {
        keys.type(at, word[0]);
      } else {
        const std::pair<const char*, unsigned char> named[] = {
            {"Up", key::kUp},   {"Down", key::kDown}, {"Left", key::kLeft}, {"Right", key::kRight},
            {"Ins", key::kIns}, {"Home", key::kHome}, {"F10", key::kF10}};
        bool found = false;
        for (const auto& [name, code] : named)
          if (word == name) {
            keys.extended(at, code);
            found = true;
          }
        ASSERT_TRUE(found) << word;
      }
    }
  }

  void run(const Case& c) {
    state.NumProc = c.screen;
    state.t0 = "0";
    state.z0.fill(0);
    state.s0.fill(0);
    state.NumListOn = -1;
    state.PunktOn = -1;
    for (int k = 1; k <= 25; ++k) {
      state.NameOfTema[k] = "topic " + std::to_string(k);
      state.NameOfArrow[k] = "item " + std::to_string(k);
    }
    state.Arrow.resize(graph::ImageSize(0, 0, 20, 20));
    type(c.keys);
    const Placement& m = c.menu;
    tiva::Menu("title", "hint", m.LX1, m.RX1, m.LX2, m.RX2, m.MInter, m.NButt, m.MX_Arr, m.MY_Arr);
  }

  void check(const Case& c) {
    SCOPED_TRACE(std::string("screen ") + std::to_string(c.screen) + ", keys: " + c.keys);
    run(c);
    EXPECT_EQ(state.NumProc, c.NumProc);
    EXPECT_EQ(Marked(24, [](int k) { return state.z0[k]; }), c.z0);
    EXPECT_EQ(Marked(8, [](int k) { return state.s0[k]; }), c.s0);
    EXPECT_EQ(state.t0.view(), c.t0);
    EXPECT_EQ(state.NumListOn, c.NumListOn);
    EXPECT_EQ(state.PunktOn, c.PunktOn);
  }
};

// The transitions do not depend on the adapter; the key sequences below
// are counted in steps of the 640 × 350 screen.
class ChooserOnEga : public Chooser {};
class ChooserOnTwoColours : public Chooser {};

TEST_P(ChooserOnEga, BuiltInEdition) {
  state.TimeDelay = 5;
  const Case cases[] = {
      {"Enter", 0, kTopics, 1, {}, {}, "1"},
      {"Down Down Down Down Down Enter", 0, kTopics, 1, {}, {}, "6"},
      {"Esc n Down Enter", 0, kTopics, 1, {}, {}, "2"},
      {"F10 n Enter", 0, kTopics, 1, {}, {}, "1"},
      {"Home", 3, kModes, 0, {}, {}},
      {"Ins Ins Ins Enter", 1, kProblems, 2, {1, 2, 3}, {}},
      {"Ins Up Ins Enter", 1, kProblems, 2, {}, {}},
      {"R Space Enter", 1, kProblems, 2, {1, 2}, {}},
      {"Enter", 1, kProblems, 2, {}, {}},
      {"Right Right Right Right Right Right Enter Esc", 1, kProblems, 0, {}, {}},
      {"Right Right Right Right Right Right Right Right Right Ins Enter",
       1,
       kProblems,
       2,
       {13},
       {}},
      {"Esc", 1, kProblems, 0, {}, {}},
      {"Ins Down Ins Enter", 2, kSections, 3, {}, {1, 3}},
      {"Esc", 2, kSections, 1, {}, {}},
      {"Enter", 3, kModes, 6, {}, {}},
      {"Down Enter", 3, kModes, 8, {}, {}},
      {"Down Down Enter", 3, kModes, 12, {}, {}},
      {"Esc", 3, kModes, 2, {}, {}},
      {"Enter", 8, kQuestion, 4, {}, {}, "0", 0},
      {"Right Enter", 8, kQuestion, 5, {}, {}, "0", 1},
      {"Esc", 8, kQuestion, 3, {}, {}},
      {"Enter", 5, kQuestion, 7, {}, {}, "0", -1, 1},
      {"Right Enter", 5, kQuestion, 7, {}, {}, "0", -1, 2},
      {"Esc", 5, kQuestion, 8, {}, {}},
      {"Down Enter", 12, kTwoButtons, 13, {}, {}},
      {"Esc", 12, kTwoButtons, 3, {}, {}},
      {"Enter", 13, kTwoButtons, 15, {}, {}},
      {"Down Enter", 13, kTwoButtons, 16, {}, {}},
      {"Esc", 13, kTwoButtons, 12, {}, {}},
      {"Enter", 17, kQuestion, 19, {}, {}},
      {"Right Enter", 17, kQuestion, 18, {}, {}},
      {"Esc", 17, kQuestion, 16, {}, {}},
      // The screen saver swallows the key that wakes it; an extended
      // key leaves its code, read next as a plain key: Down's 80 is "P",
      // which does nothing, Ins's 82 is "R", which toggles.
      {"wait 6 Down Enter", 0, kTopics, 1, {}, {}, "1"},
      {"wait 6 Space Enter", 1, kProblems, 2, {}, {}},
      {"wait 6 Ins Enter", 1, kProblems, 2, {1}, {}},
  };
  for (const Case& c : cases) check(c);
}

TEST_P(ChooserOnEga, MouseEdition) {
  tiva::SelectEdition(tiva::kTivaM);
  const Case cases[] = {
      // The arrow starts between the columns; the second column starts at 7.
      {"Enter Left Left Enter", 0, kTopics13, 1, {}, {}, "5"},
      {"Right Right Right Up Enter", 0, kTopics13, 1, {}, {}, "10"},
      // Enter marks the problem under the arrow when none was toggled...
      {"Left Up Up Enter", 1, kProblems3, 2, {3}, {}},
      {"Enter Esc", 1, kProblems3, 0, {}, {}},
      // ...and advances wherever the arrow is when one was.
      {"Left Up Up Ins Enter", 1, kProblems3, 2, {3}, {}},
      {"Left Up Up Ins Up Ins Enter", 1, kProblems3, 2, {}, {}},
      // On the section screen toggles are not counted: Enter marks too.
      {"Ins Up Ins Enter", 2, kSections, 3, {}, {2}},
      {"Ins Enter", 2, kSections, 3, {}, {1, 2}},
      // No screen saver: the key acts.
      {"wait 400 Down Enter", 2, kSections, 3, {}, {2}},
  };
  for (const Case& c : cases) check(c);
}

TEST_P(ChooserOnEga, ArrowMovesAreBoundedAndContainmentIsStrict) {
  struct Move {
    const char* keys;
    Placement menu;
    int NumProc;  // after the keys, on the section screen (2)
    int x, y;     // the tip afterwards, design units on the 640 × 350 screen
  } moves[] = {
      {"Up Enter", {200, 440, 40, 60, 30, 8, 320, 45}, 3, 320, 45},      // 45 − 30 < 30: refused
      {"Up Enter Esc", {200, 440, 40, 60, 30, 8, 320, 70}, 1, 320, 40},  // on the edge: no button
      {"Enter Esc", {220, 420, 100, 120, 30, 3, 220, 110}, 1, 220, 110},
      {"Left Left Left Left Left Left Left Left Left Left Left Esc", kSections, 1, 50, 50},
  };
  for (const Move& m : moves) {
    SCOPED_TRACE(m.keys);
    run({m.keys, 2, m.menu, 0, {}, {}});
    EXPECT_EQ(state.NumProc, m.NumProc);
    EXPECT_EQ(state.X_Arrow, m.x);
    EXPECT_EQ(state.Y_Arrow, m.y);
  }
  // Down stops where the arrow's lower edge would pass the screen.
  std::string downs;
  for (int i = 0; i < 20; ++i) downs += "Down ";
  const std::string keys = downs + "Esc";
  run({keys.c_str(), 1, kProblems, 0, {}, {}});
  EXPECT_EQ(state.Y_Arrow, 50 + 12 * 22);
}

TEST_P(Chooser, MovingTheArrowRedrawsOnlyTheSquaresUnderIt) {
  run({"Esc", 2, kSections, 1, {}, {}});
  const auto before = Snapshot();
  const int x = state.X_Arrow, old_y = state.Y_Arrow;
  state.NumProc = 2;
  state.Quit = false;
  type("Down Esc");
  tiva::Yellow_Arrow(state.Interval, 8, state.Our, state.Arrow);
  const int new_y = state.Y_Arrow;
  ASSERT_EQ(new_y, old_y + state.Interval);
  const auto after = Snapshot();
  const int width = graph::GetMaxX() + 1;
  const auto in_square = [&](int px, int py, int y) {
    return px >= x && px <= x + 20 && py >= y && py <= y + 20;
  };
  int changed = 0;
  for (std::size_t i = 0; i < before.size(); ++i) {
    if (before[i] == after[i]) continue;
    ++changed;
    const int px = static_cast<int>(i) % width, py = static_cast<int>(i) / width;
    ASSERT_TRUE(in_square(px, py, old_y) || in_square(px, py, new_y)) << px << "," << py;
  }
  EXPECT_GT(changed, 0);
}

// Leaving a menu from wherever the arrow stands takes the arrow away: on
// the frame and its bands, which the next screen does not clear, nothing
// of it stays. The arrow walks to the top and bottom bands, to both sides
// and to the corners, and the menu is left there by each of its ways out.
TEST_P(Chooser, LeavingAMenuLeavesNothingOfTheArrowOnTheFrame) {
  tiva::DrawIndicator(0, 0, graph::GetMaxX(), graph::GetMaxY(), tiva::kFrameWidth);
  const auto frame = Snapshot();
  const auto repeat = [](const char* step, int times) {
    std::string steps;
    for (int i = 0; i < times; ++i) steps += std::string(step) + " ";
    return steps;
  };
  const std::string walks[] = {
      repeat("Up", 20),
      repeat("Down", 30),
      repeat("Left", 30),
      repeat("Right", 30),
      repeat("Up", 20) + repeat("Left", 30),
      repeat("Down", 30) + repeat("Right", 30),
      repeat("Down", 12),  // on the hint band
      repeat("Down", 13) + repeat("Left", 30),
  };
  // The work area, which every screen clears (from 22 pixels inside the
  // screen's edges, in two colours 17 across and 11 down): the frame and
  // its bands lie outside it.
  const int width = graph::GetMaxX() + 1;
  const int inset_x = two_colour() ? 17 : 22, inset_y = two_colour() ? 11 : 22;
  const auto in_work_area = [&](int x, int y) {
    return x >= inset_x && x <= graph::GetMaxX() - inset_x && y >= inset_y &&
           y <= graph::GetMaxY() - inset_y;
  };
  for (const std::string& walk : walks) {
    for (const char* leave : {"Esc", "Home"}) {
      SCOPED_TRACE(walk + leave);
      graph::ClearDevice();
      tiva::DrawIndicator(0, 0, graph::GetMaxX(), graph::GetMaxY(), tiva::kFrameWidth);
      const std::string keys = walk + leave;
      run({keys.c_str(), 1, kProblems, 0, {}, {}});
      const auto after = Snapshot();
      int debris = 0;
      for (std::size_t i = 0; i < frame.size(); ++i) {
        const int x = static_cast<int>(i) % width, y = static_cast<int>(i) / width;
        if (!in_work_area(x, y) && after[i] != frame[i]) ++debris;
      }
      EXPECT_EQ(debris, 0);
    }
  }
}

// On two colours the arrow shows over the black work area and over a white
// button alike: a white body in a black rim. Drawn over black its body is
// white; drawn over white its rim is black and closes round the body.
TEST_P(ChooserOnTwoColours, ArrowStandsOutOverBlackAndOverWhite) {
  for (const tiva::Edition* edition : {&tiva::kTiva, &tiva::kTivaM}) {
    tiva::SelectEdition(*edition);
    for (const int background : {0, 1}) {
      SCOPED_TRACE(::testing::Message() << edition->program << " over " << background);
      graph::SetFillStyle(graph::SolidFill, background);
      graph::Bar(0, 0, 100, 100);
      tiva::DrawArrow(40, 40, graph::Yellow);
      int white = 0, black = 0;
      for (int y = 40; y <= 60; ++y)
        for (int x = 40; x <= 60; ++x) (graph::GetPixel(x, y) == 1 ? white : black)++;
      const int changed = background == 0 ? white : black;
      EXPECT_GE(changed, 40);
      // Over white the rim's black and the white body inside it: from the
      // tip along the shaft, a black, white, black crossing.
      if (background == 1) {
        int crossings = 0;
        for (int y = 40; y <= 60; ++y)
          crossings += graph::GetPixel(44, y) != graph::GetPixel(44, y + 1) ? 1 : 0;
        EXPECT_GE(crossings, 4);
      }
    }
  }
}

TEST_P(ChooserOnEga, MarkedButtonsShowTheirColours) {
  run({"Ins Ins Up Ins Esc", 1, kProblems, 0, {}, {}});
  // Problem 1 marked: light blue face; problem 2 marked then cleared: cyan.
  EXPECT_EQ(graph::GetPixel(state.Coord[1].X1 + 6, state.Coord[1].Y1 + 6), graph::LightBlue);
  EXPECT_EQ(graph::GetPixel(state.Coord[2].X1 + 6, state.Coord[2].Y1 + 6), graph::Cyan);
  EXPECT_EQ(graph::GetPixel(state.Coord[3].X1 + 6, state.Coord[3].Y1 + 6), graph::Cyan);
}

TEST_P(ChooserOnEga, EscOnTheTopicMenuConfirmedEndsTheProgram) {
  EXPECT_EXIT(run({"Esc y", 0, kTopics, 0, {}, {}}), testing::ExitedWithCode(0), "");
}

INSTANTIATE_TEST_SUITE_P(Ega, ChooserOnEga, testing::ValuesIn(kit_test::kColour));
INSTANTIATE_TEST_SUITE_P(Adapters, Chooser, testing::ValuesIn(kit_test::kEveryAdapter));
INSTANTIATE_TEST_SUITE_P(TwoColours, ChooserOnTwoColours, testing::ValuesIn(kit_test::kTwoColour));

}  // namespace
