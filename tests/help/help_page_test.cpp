// The help page of the mouse edition over a drawn screen, in both
// renderings: which lines of the help file it shows, how it closes, and
// the screen and the keys it leaves behind.

#include "toolkit/help/help_page.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/cp866.h"
#include "core/runtime_error.h"
#include "gfx/mouse.h"
#include "gfx/mouse_driver.h"
#include "text/crt.h"
#include "toolkit/chooser/chooser.h"
#include "toolkit/design_space.h"
#include "toolkit/graphics_fixture.h"
#include "toolkit/panel.h"

namespace {

using namespace rtl::literals;
using tiva::state;

class HelpPage : public kit_test::GraphicsTest {
 protected:
  void SetUp() override {
    GraphicsTest::SetUp();
    tiva::SelectEdition(tiva::kTivaM);
    std::string pattern = (std::filesystem::temp_directory_path() / "kit-help-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
    old_dir_ = std::filesystem::current_path();
    std::filesystem::current_path(dir_);
    // A help page that waits for a key that never comes, or a help file
    // found missing, would end the program, and with it the test, as if
    // it had passed.
    exit_guard_ = rtl::AddExitHook([] {
      std::fputs("the program ended inside the test\n", stderr);
      std::_Exit(1);
    });
    // A screen for the page to cover: the frame and a panel across it.
    tiva::DrawIndicator(0, 0, graph::GetMaxX(), graph::GetMaxY(), 5);
    tiva::DrawPanel(tiva::ScaleX(100), tiva::ScaleY(120), tiva::ScaleX(540), tiva::ScaleY(220), 4,
                    tiva::OutBold, true, 9);
  }
  void TearDown() override {
    rtl::RemoveExitHook(exit_guard_);
    std::filesystem::current_path(old_dir_);
    std::filesystem::remove_all(dir_);
    tiva::SelectEdition(tiva::kTiva);
    GraphicsTest::TearDown();
  }

  static void WriteHelpFile(const std::vector<std::string_view>& lines) {
    std::ofstream out("tiva.hlp", std::ios::binary);
    for (const std::string_view line : lines) out << line << "\r\n";
  }

  // The width, in characters, of what the page shows on each of its ten
  // lines, looked at while the page waits to close.
  std::vector<int> ShownWidths(tiva::int16 k) {
    std::vector<int> widths;
    keys.on_idle = [&] {
      if (widths.empty()) widths = LineWidths();
    };
    keys.type(dos::NowMs() + 100, ' ');
    tiva::Help_Page(k);
    keys.on_idle = nullptr;
    return widths;
  }

 private:
  std::vector<int> LineWidths() const {
    // Letters: white on the dark grey face; in two-colour rendering the
    // face is white and the letters black.
    const int letters = two_colour() ? 0 : 15;
    const int centre = tiva::ScreenCentreX();
    std::vector<int> widths;
    for (int i = 1; i <= 10; ++i) {
      const int y = tiva::ScaleY(60 + 20 * i);
      int columns = 0;
      for (int x = centre - 160; x < centre + 160; ++x) {
        bool letter = false;
        for (int dy = -4; dy <= 3; ++dy) letter |= graph::GetPixel(x, y + dy) == letters;
        columns += letter;
      }
      widths.push_back(columns / 8);
    }
    return widths;
  }

  std::filesystem::path dir_, old_dir_;
  int exit_guard_ = 0;
};

INSTANTIATE_TEST_SUITE_P(Adapters, HelpPage, ::testing::ValuesIn(kit_test::kEveryAdapter));

TEST_P(HelpPage, ShowsTheTenLinesOfTheScreensBlockUpToFortyCharacters) {
  // Line j of the file is j full blocks, but line 12 has 60 and line 15
  // none; the file ends after line 35.
  std::vector<std::string> lines;
  for (int j = 1; j <= 35; ++j) {
    const int blocks = j == 12 ? 60 : j == 15 ? 0 : j;
    lines.push_back(std::string(blocks, "█"_cp[0]));
  }
  WriteHelpFile({lines.begin(), lines.end()});
  struct Case {
    tiva::int16 k;
    std::vector<int> widths;
  } cases[] = {
      {0, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
      {1, {11, 40, 13, 14, 0, 16, 17, 18, 19, 20}},
      {3, {31, 32, 33, 34, 35, 0, 0, 0, 0, 0}},
      {5, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}},
  };
  // Menus leave Num_Reg at 0, the number entry calls with 1; in the
  // two-colour rendering the page is drawn in black on its white face
  // either way.
  for (const tiva::int16 num_reg : {0, 1}) {
    state.Num_Reg = num_reg;
    for (const Case& c : cases) {
      SCOPED_TRACE("page " + std::to_string(c.k) + ", Num_Reg " + std::to_string(num_reg));
      EXPECT_EQ(ShownWidths(c.k), c.widths);
      EXPECT_EQ(state.Num_Reg, num_reg);
    }
  }
}

TEST_P(HelpPage, AnyKeyClosesThePageWholeAndPutsTheScreenBack) {
  WriteHelpFile({"Выбор темы"_cp, "", "F1 - эта страница помощи."_cp});
  mouse::MoveTo(50, 60);
  const auto before = Snapshot();
  for (const crt::Key key : {crt::Key{'a', 0}, crt::Key{crt::key::kEnter, 0},
                             crt::Key{0, crt::key::kIns}, crt::Key{0, crt::key::kF1}}) {
    SCOPED_TRACE(::testing::Message() << "key " << int{key.ch} << " " << int{key.code});
    bool shown = false;
    keys.on_idle = [&] { shown = Snapshot() != before; };
    keys.at(dos::NowMs() + 100, key);
    tiva::Help_Page(0);
    keys.on_idle = nullptr;
    EXPECT_TRUE(shown);
    EXPECT_EQ(Snapshot(), before);
    EXPECT_FALSE(crt::KeyPressed()) << "the key, or the code of an extended key, was left";
    int x = 0, y = 0, buttons = 0;
    mouse::Read(x, y, buttons);
    EXPECT_EQ(x, 50);
    EXPECT_EQ(y, 60);
  }
}

TEST_P(HelpPage, TheLeftOrRightMouseButtonClosesItAndLeavesTheKeys) {
  WriteHelpFile({"Выбор темы"_cp});
  const auto before = Snapshot();
  for (const int button : {mouse::kLeftButton, mouse::kRightButton}) {
    SCOPED_TRACE(button);
    keys.on_idle = [&] { gfx::Mouse().buttons = button; };
    keys.type(dos::NowMs() + 1000, 'z');
    tiva::Help_Page(0);
    keys.on_idle = nullptr;
    gfx::Mouse().buttons = 0;
    EXPECT_EQ(Snapshot(), before);
    EXPECT_EQ(crt::ReadKey(), 'z');
  }
  // The middle button does not close it.
  keys.on_idle = [&] { gfx::Mouse().buttons = mouse::kMiddleButton; };
  keys.type(dos::NowMs() + 1000, 'y');
  keys.type(dos::NowMs() + 2000, 'z');
  tiva::Help_Page(0);
  keys.on_idle = nullptr;
  gfx::Mouse().buttons = 0;
  EXPECT_EQ(crt::ReadKey(), 'z');
}

// F1 in the chooser: the mouse edition shows the page and the key that
// closes it reaches no menu; the built-in edition has no help, and no
// help file.
TEST_P(HelpPage, TheChooserShowsThePageOfItsScreenOnF1) {
  WriteHelpFile({"Выбор задач"_cp});
  struct Case {
    const tiva::Edition& edition;
    std::vector<int> marked;
  } cases[] = {
      // F1, Ins to close, Ins marks problem 1, Enter on problem 2.
      {tiva::kTivaM, {1}},
      // F1 does nothing: both Ins mark, problems 1 and 2.
      {tiva::kTiva, {1, 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.edition.program);
    tiva::SelectEdition(c.edition);
    if (&c.edition == &tiva::kTiva) std::filesystem::remove("tiva.hlp");
    state.NumProc = 1;
    state.z0.fill(0);
    state.Arrow.resize(graph::ImageSize(0, 0, 20, 20));
    for (int k = 1; k <= 24; ++k) state.NameOfArrow[k] = "problem " + std::to_string(k);
    std::int64_t at = dos::NowMs();
    keys.extended(at += 100, crt::key::kF1);
    keys.extended(at += 100, crt::key::kIns);
    keys.extended(at += 100, crt::key::kIns);
    keys.type(at += 100, crt::key::kEnter);
    tiva::Menu("title", "hint", 40, 280, 40, 60, 22, 24, 180, 50);
    std::vector<int> marked;
    for (int k = 1; k <= 24; ++k)
      if (state.z0[k] == 1) marked.push_back(k);
    EXPECT_EQ(marked, c.marked);
    EXPECT_EQ(state.NumProc, 2);
  }
}

}  // namespace
