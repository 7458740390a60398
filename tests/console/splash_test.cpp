// The splash screen's wait: every key it sees is thrown away.
#include <gtest/gtest.h>

#include "../toolkit/graphics_fixture.h"
#include "console/console.h"
#include "text/crt.h"

namespace {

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
