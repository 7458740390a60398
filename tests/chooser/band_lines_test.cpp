// The title and hint lines of a menu in the frame's bands: whole, on the
// band's own colour, on every adapter.

#include <gtest/gtest.h>

#include <string_view>

#include "core/cp866.h"
#include "gfx/graph.h"
#include "toolkit/chooser/chooser.h"
#include "toolkit/design_space.h"
#include "toolkit/edition.h"
#include "toolkit/graphics_fixture.h"
#include "toolkit/panel.h"
#include "toolkit/screen_numbers.h"
#include "toolkit/state.h"

namespace {

using namespace rtl::literals;
using tiva::state;

class BandLines : public kit_test::GraphicsTest {};
INSTANTIATE_TEST_SUITE_P(Adapters, BandLines, ::testing::ValuesIn(kit_test::kEveryAdapter));

// The two-colour frame is white with a black window and window bevel, and
// its face between the bevels is narrower than the letters; the colour
// frame has a cyan face that holds them, where they stay at design y 12
// and 339.
TEST_P(BandLines, TheMenuTitleAndHintStandWholeInTheFrame) {
  constexpr std::string_view kTitle = "Задайте номер компьютера"_cp;
  constexpr std::string_view kHint = "Enter-рассылка  Esc-возврат в пред.меню"_cp;
  const int width = graph::GetMaxX() + 1, height = graph::GetMaxY() + 1;
  tiva::DrawIndicator(0, 0, width - 1, height - 1, tiva::kFrameWidth);
  for (int k = 1; k <= 24; ++k) state.NameOfArrow[k] = "P";
  state.NumProc = tiva::kComputerNumbersScreen;  // draws and returns
  tiva::Menu(kTitle, kHint, 40, 280, 40, 60, 22, 24, 180, 50);

  const int band = two_colour() ? white() : graph::Cyan;
  const int title_letters = two_colour() ? graph::Black : tiva::edition().menu_title_letters;
  const int hint_letters = two_colour() ? graph::Black : graph::Yellow;
  EXPECT_TRUE(ShowsWholeText(kTitle, title_letters, band, 0, 0, width - 1, 20));
  EXPECT_TRUE(ShowsWholeText(kHint, hint_letters, band, 0, height - 28, width - 1, height - 8));
  if (!two_colour()) {
    EXPECT_TRUE(ShowsWholeText(kTitle, title_letters, band, 0, 12 - 4, width - 1, 12 - 4));
    EXPECT_TRUE(ShowsWholeText(kHint, hint_letters, band, 0, 339 - 4, width - 1, 339 - 4));
  }
}

}  // namespace
