// The splash screen: every line of the lower panel and the prompt stands
// whole on every adapter, and the wait throws away every key it sees.
#include <gtest/gtest.h>

#include <vector>

#include "console/console.h"
#include "core/cp866.h"
#include "text/crt.h"
#include "toolkit/design_space.h"
#include "toolkit/graphics_fixture.h"

namespace {

using namespace rtl::literals;

class SplashLinesTest : public kit_test::GraphicsTest {
 protected:
  // A line centred on the screen, whole somewhere from top to bottom.
  static bool ShowsCentredLine(std::string_view text, int letters, int background, int top,
                               int bottom) {
    const int left = tiva::ScreenCentreX() - gfx::kGlyphWidth * static_cast<int>(text.size()) / 2;
    return ShowsWholeText(text, letters, background, left - 4, top, left + 4,
                          bottom - gfx::kGlyphHeight + 1);
  }
};

INSTANTIATE_TEST_SUITE_P(EveryAdapter, SplashLinesTest, ::testing::Values("EGA", "CGA", "HERC"));

TEST_P(SplashLinesTest, AuthorLinesStandWholeOnTheLowerPanelAndThePromptBelowIt) {
  // On the CGA's 200 lines the authors 12 design lines apart ran into
  // each other; the configured line must still fit on the panel's face.
  constexpr int kPanelBevel = 4;
  for (const tiva::Edition* edition : {&tiva::kTiva, &tiva::kTivaM}) {
    SCOPED_TRACE(edition->program);
    tiva::SelectEdition(*edition);
    tiva::state.Autor = "SCHOOL 57, 2024";
    crt::PushChar(crt::key::kEnter);
    tiva::zastavka();

    std::vector<std::string_view> lines{"Авторы:"_cp};
    lines.insert(lines.end(), edition->splash_authors.begin(), edition->splash_authors.end());
    lines.push_back(tiva::state.Autor.view());
    const int letters = two_colour() ? white() : graph::Yellow;
    const int face = two_colour() ? graph::Black : graph::LightBlue;
    for (const std::string_view line : lines)
      EXPECT_TRUE(ShowsCentredLine(line, letters, face, tiva::state.KoorVy1 + kPanelBevel,
                                   tiva::state.KoorVy2 - kPanelBevel))
          << rtl::to_utf8(line);
    EXPECT_TRUE(ShowsCentredLine(
        "Hажмите любую клавишу..."_cp, two_colour() ? white() : edition->splash_prompt_letters,
        two_colour() ? graph::Black : graph::White, tiva::state.KoorVy2 + 1, graph::GetMaxY()));
  }
}

using SplashTest = kit_test::GraphicsTest;

INSTANTIATE_TEST_SUITE_P(Colour, SplashTest, ::testing::Values("EGA"));

TEST_P(SplashTest, KeysTypedAheadAreDiscardedWithTheOneThatEndsIt) {
  for (const tiva::Edition* edition : {&tiva::kTiva, &tiva::kTivaM}) {
    SCOPED_TRACE(edition->program);
    tiva::SelectEdition(*edition);
    crt::PushChar('a');
    crt::PushExtended(crt::key::kF10);
    crt::PushChar(crt::key::kEnter);
    tiva::zastavka();
    EXPECT_EQ(crt::QueuedKeys(), 0);
  }
}

TEST_P(SplashTest, KeyThatEndsTheSaverDoesNotEndTheSplashScreen) {
  tiva::state.TimeDelay = 300;
  const std::int64_t start = dos::NowMs();
  keys.type(start + 310'000, 'a');  // ends the saver
  keys.type(start + 320'000, 'b');  // ends the splash screen
  tiva::zastavka();
  EXPECT_GE(dos::NowMs() - start, 320'000);
  EXPECT_EQ(crt::QueuedKeys(), 0);
}

}  // namespace
