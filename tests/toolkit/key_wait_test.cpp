// The key wait with its screen saver, on the virtual clock.
#include "toolkit/key_wait.h"

#include <gtest/gtest.h>

#include "graphics_fixture.h"
#include "text/crt.h"
#include "toolkit/panel.h"

namespace {

using kit_test::GraphicsTest;
using tiva::state;

class KeyWaitTest : public GraphicsTest {
 protected:
  // Moves the clock on to the start of the next whole second.
  static void AlignToSecond() { dos::AdvanceVirtualClock(1000 - dos::NowMs() % 1000); }
  // Moves the clock on to the given second of the day.
  static void AdvanceToSecondOfDay(std::int32_t second) {
    AlignToSecond();
    const std::int32_t ahead = ((second - tiva::Time()) % 86400 + 86400) % 86400;
    dos::AdvanceVirtualClock(ahead * 1000LL);
  }
  // A key wait that a key typed `key_after_ms` after its start ends;
  // whether the screen saver ran.
  bool SaverRanBeforeKeyAt(std::int64_t key_after_ms) {
    keys.type(dos::NowMs() + key_after_ms, 'x');
    state.OldTime = tiva::Time();
    state.QuitStar = false;
    tiva::Waiting();
    EXPECT_TRUE(crt::KeyPressed());
    crt::ReadKey();
    return state.QuitStar;
  }
};

INSTANTIATE_TEST_SUITE_P(Adapters, KeyWaitTest, ::testing::Values("EGA", "CGA"));

TEST_P(KeyWaitTest, SaverStartsExactlyAfterTimeDelaySeconds) {
  struct Case {
    int time_delay;
    std::int64_t key_after_ms;
    bool saver;
  };
  const Case cases[] = {
      {300, 299'000, false}, {300, 299'999, false}, {300, 300'020, true}, {300, 420'000, true},
      {5, 4'990, false},     {5, 5'020, true},      {1, 1'500, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.time_delay << " s, key at " << c.key_after_ms << " ms");
    state.TimeDelay = static_cast<std::int16_t>(c.time_delay);
    AlignToSecond();
    EXPECT_EQ(SaverRanBeforeKeyAt(c.key_after_ms), c.saver);
  }
}

// An idle wait sleeps until the key or the next second the saver may start
// in, and takes the key the moment it comes.
TEST_P(KeyWaitTest, AnIdleWaitLooksAtTheKeyboardAtMostTwiceASecond) {
  for (const int delay : {300, 0}) {
    SCOPED_TRACE(delay);
    state.TimeDelay = static_cast<std::int16_t>(delay);
    AlignToSecond();
    int looks = 0;
    keys.on_pump = [&] { ++looks; };
    const std::int64_t key_at = dos::NowMs() + 60'250;
    EXPECT_FALSE(SaverRanBeforeKeyAt(60'250));
    keys.on_pump = nullptr;
    EXPECT_LE(looks, 2 * 61);
    EXPECT_LE(dos::NowMs() - key_at, 1);
  }
}

TEST_P(KeyWaitTest, TimeCountsSecondsOfTheDay) {
  AdvanceToSecondOfDay(86399);
  EXPECT_EQ(tiva::Time(), 86399);
  dos::AdvanceVirtualClock(1000);
  EXPECT_EQ(tiva::Time(), 0);
}

TEST_P(KeyWaitTest, WaitAcrossMidnightNeverStartsTheSaver) {
  state.TimeDelay = 5;
  AdvanceToSecondOfDay(86398);
  EXPECT_FALSE(SaverRanBeforeKeyAt(20'000));
}

TEST_P(KeyWaitTest, NoSaverWithoutADelay) {
  for (const int delay : {0, -5}) {
    state.TimeDelay = static_cast<std::int16_t>(delay);
    EXPECT_FALSE(SaverRanBeforeKeyAt(10'000)) << delay;
  }
}

TEST_P(KeyWaitTest, SaverDrawsOnPage1AndLeavesPage0Intact) {
  tiva::DrawIndicator(0, 0, graph::GetMaxX(), graph::GetMaxY(), 5);
  tiva::DrawPanel(150, 60, 490, 150, 4, tiva::OutBold, true, 12);
  const auto dialogue = Snapshot();
  graph::SetColor(5);
  graph::SetFillStyle(graph::HatchFill, 6);

  int bolts_seen = 0;
  state.TimeDelay = 1;
  AlignToSecond();
  const std::int64_t saver_start = dos::NowMs() + 1'000;
  keys.on_pump = [&] {
    // At every step of the saver, count what it has drawn.
    if (dos::NowMs() > saver_start + 100) {
      int lit = 0;
      for (int y = 0; y <= graph::GetMaxY(); y += 1)
        for (int x = 0; x <= graph::GetMaxX(); ++x) lit += graph::GetPixel(x, y) != 0;
      bolts_seen = std::max(bolts_seen, lit);
    }
  };
  EXPECT_TRUE(SaverRanBeforeKeyAt(1'900));
  keys.on_pump = nullptr;

  // A few bolts on a black page: not the dialogue, and at most 20 bolts.
  EXPECT_GT(bolts_seen, 0);
  EXPECT_LE(bolts_seen, 20 * 11 * 9);
  EXPECT_EQ(Snapshot(), dialogue);
  EXPECT_EQ(state.OldTime, tiva::Time());
  graph::FillSettingsType fill;
  graph::GetFillSettings(fill);
  EXPECT_EQ(graph::GetColor(), 5);
  EXPECT_EQ(fill.pattern, graph::HatchFill);
  EXPECT_EQ(fill.color, 6);
  // Page 1 is left clear.
  graph::SetActivePage(1);
  const auto page1 = Snapshot();
  graph::SetActivePage(0);
  EXPECT_EQ(std::count(page1.begin(), page1.end(), 0), static_cast<long>(page1.size()));
}

TEST_P(KeyWaitTest, SaverTakesAStepEveryStepTime) {
  // The saver rests kSaverStepMs between its steps, and a look at the
  // keyboard lets a millisecond pass: a bolt stays for 20 steps, about
  // 0.8 seconds, instead of a few microseconds.
  state.TimeDelay = 1;
  AlignToSecond();
  const std::int64_t saver_start = dos::NowMs() + 1'000;
  int steps = 0;
  keys.on_idle = [&] { steps += dos::NowMs() >= saver_start; };
  EXPECT_TRUE(SaverRanBeforeKeyAt(3'000));
  keys.on_idle = nullptr;
  EXPECT_GE(steps, 2'000 / (tiva::kSaverStepMs + 1) - 1);
  EXPECT_LE(steps, 2'000 / tiva::kSaverStepMs + 1);
}

TEST_P(KeyWaitTest, KeyThatEndsTheSaverIsSwallowed) {
  state.TimeDelay = 1;
  AlignToSecond();
  const std::int64_t start = dos::NowMs();
  keys.type(start + 2'000, 'x');
  keys.type(start + 2'500, 'y');
  EXPECT_EQ(tiva::ReadConsoleKey(), tiva::kSwallowedKey);
  EXPECT_EQ(tiva::ReadConsoleKey(), 'y');
  EXPECT_FALSE(state.QuitStar);
}

TEST_P(KeyWaitTest, ExtendedKeyThatEndsTheSaverLeavesItsCode) {
  state.TimeDelay = 1;
  AlignToSecond();
  keys.extended(dos::NowMs() + 2'000, crt::key::kIns);
  EXPECT_EQ(tiva::ReadConsoleKey(), tiva::kSwallowedKey);
  EXPECT_EQ(tiva::ReadConsoleKey(), crt::key::kIns);
}

TEST_P(KeyWaitTest, EditionWithoutSaverReadsKeysDirectly) {
  tiva::SelectEdition(tiva::kTivaM);
  state.TimeDelay = 1;
  keys.type(dos::NowMs() + 1'000'000, 'q');
  EXPECT_EQ(tiva::ReadConsoleKey(), 'q');
  EXPECT_FALSE(state.QuitStar);
}

TEST_P(KeyWaitTest, KillBufEmptiesTheTypeAhead) {
  tiva::KillBuf();  // nothing typed: nothing happens
  EXPECT_EQ(crt::QueuedKeys(), 0);
  crt::PushChar('a');
  crt::PushExtended(crt::key::kF10);
  crt::PushChar(crt::key::kEnter);
  tiva::KillBuf();
  EXPECT_EQ(crt::QueuedKeys(), 0);
  EXPECT_FALSE(crt::KeyPressed());
}

}  // namespace
