// The headless screen, driving the graphics probe as a child process: key
// scripts, the virtual clock, PNG shots, the text screen and the text
// echoed on the graphics screen, the mouse, and the golden scene.
//
// The golden scene (golden/scene_ega.png) is made again, after a change of
// the drawing that a person has looked at, with
//   KIT_UPDATE_GOLDEN=1 build/tests/gfx_tests --gtest_filter='Headless.Golden*'

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "gfx/font.h"
#include "gfx/palette.h"
#include "support/headless_run.h"

namespace {

namespace fs = std::filesystem;
using kit_test::Image;
using kit_test::Ran;
using kit_test::ReadPng;
using kit_test::RunOptions;

constexpr std::uint32_t kWhite = 0xFFFFFF, kBlack = 0x000000, kBlue = 0x0000AA;

class Headless : public kit_test::HeadlessRun {
 protected:
  Ran run(const std::string& command, const std::string& keys, const char* adapter = "EGA") {
    return kit_test::RunHeadless(PROBE, {command}, keys, dir(), adapter);
  }
  Image shot(const std::string& name) { return Shot(name); }
};

TEST_F(Headless, KeyScriptTypesNamedKeysAndText) {
  const Ran ran = run("scene",
                      "F1 F10 Up Down Left Right Home End PgUp PgDn Ins Del "
                      "Enter Space Backspace Tab \"aЯё\\\"\" esc");
  EXPECT_EQ(ran.exit_code, 0) << ran.err;
  std::string keys;
  for (std::size_t at = ran.out.find("key "); at != std::string::npos;
       at = ran.out.find("key ", at + 1))
    keys += ran.out.substr(at + 4, ran.out.find('\n', at) - at - 4) + " ";
  EXPECT_EQ(keys,
            "0 59 0 68 0 72 0 80 0 75 0 77 0 71 0 79 0 73 0 81 0 82 0 83 "
            "13 32 8 9 97 159 241 34 27 ");
}

TEST_F(Headless, AUsedUpScriptEndsTheProgramWithItsOwnCode) {
  const Ran ran = run("scene", "F1");
  EXPECT_EQ(ran.exit_code, 250);
  EXPECT_NE(ran.err.find("key script (TIVA_KEYS) is used up"), std::string::npos) << ran.err;
}

TEST_F(Headless, ABrokenScriptIsReportedWithItsLine) {
  struct Case {
    std::string keys, message;
  };
  for (const Case& c :
       {Case{"Enter\nEntr", "line 2: unknown step \"Entr\""},
        Case{"wait soon", "wait needs a number, not \"soon\""}, Case{"\"open", "no closing quote"},
        Case{"press both", "press needs left, right or middle"}}) {
    const Ran ran = run("scene", c.keys);
    EXPECT_EQ(ran.exit_code, 251) << c.keys;
    EXPECT_NE(ran.err.find(c.message), std::string::npos) << ran.err;
    EXPECT_EQ(ran.out, "") << "the program never starts";
  }
}

TEST_F(Headless, WaitsPassOnTheVirtualClock) {
  const Ran ran = run("clock", "wait 300 Esc");
  EXPECT_EQ(ran.exit_code, 0) << ran.err;
  EXPECT_NE(ran.out.find("before 0\nafter 300000\n"), std::string::npos) << ran.out;
}

TEST_F(Headless, TheClockIsVirtualUnlessTheRealOneIsAskedFor) {
  // Without a setting the clock is virtual too; TIVA_CLOCK=real lets the
  // script's wait pass on the real clock, as when idle use is measured.
  const Ran unset =
      kit_test::RunHeadless(PROBE, {"clock"}, "wait 300 Esc", dir(), "EGA", {{"TIVA_CLOCK", ""}});
  EXPECT_NE(unset.out.find("before 0\nafter 300000\n"), std::string::npos) << unset.out;

  // The script's wait counts from the start of the program's clock.
  const Ran real = kit_test::RunHeadless(PROBE, {"clock"}, "wait 0.3 Esc", dir(), "EGA",
                                         {{"TIVA_CLOCK", "real"}});
  EXPECT_EQ(real.exit_code, 0) << real.err;
  const auto after = real.out.find("after ");
  ASSERT_NE(after, std::string::npos) << real.out;
  EXPECT_GE(std::stoll(real.out.substr(after + 6)), 300) << real.out;
}

// A wait for input sleeps to its limit or to the script's next step,
// whichever comes first, and takes a key at the very moment it is due; on
// the real clock it sleeps through the script's wait in one go.
TEST_F(Headless, AWaitForInputSleepsToItsLimitOrTheNextStep) {
  const Ran ran = run("sleeps", "wait 2 \"x\" wait 0.1 Esc");
  EXPECT_EQ(ran.exit_code, 0) << ran.err;
  EXPECT_NE(ran.out.find("woke 700\nwoke 1400\nwoke 2000\nkey 120 at 2000\nwoke 2100\n"
                         "key 27 at 2100\n"),
            std::string::npos)
      << ran.out;

  const Ran real = kit_test::RunHeadless(PROBE, {"sleeps"}, "wait 0.3 Esc", dir(), "EGA",
                                         {{"TIVA_CLOCK", "real"}});
  EXPECT_EQ(real.exit_code, 0) << real.err;
  std::size_t wakes = 0;
  for (std::size_t at = real.out.find("woke "); at != std::string::npos;
       at = real.out.find("woke ", at + 1))
    ++wakes;
  EXPECT_EQ(wakes, 1u) << real.out;
  const auto key = real.out.find("key 27 at ");
  ASSERT_NE(key, std::string::npos) << real.out;
  EXPECT_GE(std::stoll(real.out.substr(key + 10)), 300) << real.out;
}

// On the real clock a script's long wait is a sleep; a kill ends it and
// the program at once, as a runtime error does.
TEST_F(Headless, AKillEndsALongWaitOnTheRealClock) {
  const Ran ran = kit_test::RunHeadless(PROBE, {"killed"}, "wait 60 Esc", dir(), "EGA",
                                        {{"TIVA_CLOCK", "real"}});
  EXPECT_EQ(ran.exit_code, 128 + SIGTERM) << ran.err;
  EXPECT_NE(ran.out.find("exit hooks ran"), std::string::npos) << ran.out;
}

TEST_F(Headless, TheSaverRunsOnPageOneAndPageZeroComesBack) {
  // Polls see a millisecond pass each: 200 steps in 0.2 seconds.
  const Ran ran = run("saver", "shot before Enter wait 0.2 shot saver Esc shot after Esc");
  EXPECT_EQ(ran.exit_code, 0) << ran.err;
  EXPECT_NE(ran.out.find("steps 200\n"), std::string::npos) << ran.out;
  const Image before = shot("before"), saver = shot("saver");
  ASSERT_EQ(before.width, 640);
  EXPECT_EQ(before, shot("after"));
  EXPECT_NE(before, saver);
  // Each head shows 25 cyan pixels; the newest 20 bolts are on the screen
  // (some may overlap), the older ones erased.
  int cyan = 0;
  for (std::uint32_t p : saver.pixels) cyan += p == 0x00AAAA;
  EXPECT_LE(cyan, 20 * 25);
  EXPECT_GT(cyan, 16 * 25);
}

// Column 40, row 12 of the 640×350 screen is x 312..319, y 154..167; the
// glyph sits centred in it, on the cell's black background.
void ExpectCells(const Image& image, std::string_view text) {
  for (std::size_t cell = 0; cell < text.size(); ++cell) {
    const auto ch = static_cast<unsigned char>(text[cell]);
    for (int y = 0; y < 8; ++y)
      for (int x = 0; x < 8; ++x) {
        const bool set = gfx::kFont8x8[ch][y] & (0x80 >> x);
        ASSERT_EQ(image.at(312 + 8 * static_cast<int>(cell) + x, 157 + y), set ? kWhite : kBlack)
            << "cell " << cell << " at " << x << "," << y;
      }
  }
}

TEST_F(Headless, TheCloseButtonEndsAProgramWithoutACloseKey) {
  // Without a close key the program ends at once, as at its normal end;
  // with one, the close is read as that key.
  const Ran plain = run("scene", "close");
  EXPECT_EQ(plain.exit_code, 0) << plain.err;
  EXPECT_EQ(plain.out.find("closed"), std::string::npos) << "it ended without reading keys";
  const Ran keyed = run("closekey", "\"a\" close");
  EXPECT_EQ(keyed.exit_code, 0) << keyed.err;
  EXPECT_NE(keyed.out.find("key 97\nkey 27\nclosed\n"), std::string::npos) << keyed.out;
}

TEST_F(Headless, TypedNumberEchoesAtItsTextCell) {
  const Ran ran =
      run("echo", "\"17\" Backspace \"2\" shot first Enter \"1\" shot second Enter Esc");
  EXPECT_EQ(ran.exit_code, 0) << ran.err;
  EXPECT_NE(ran.out.find("number 12\n"), std::string::npos) << ran.out;
  EXPECT_NE(ran.out.find("number 1\n"), std::string::npos) << ran.out;
  ExpectCells(shot("first"), "12 ");
  // The same digit at the same cell again, over the box drawn afresh.
  ExpectCells(shot("second"), "1  ");
}

TEST_F(Headless, TextModeShowsTheTextScreenAndGraphicsComesBackCleared) {
  const Ran ran = run("textmode", "Enter shot text Enter shot back Enter");
  EXPECT_EQ(ran.exit_code, 0) << ran.err;
  EXPECT_NE(ran.out.find("mode 1\n"), std::string::npos);
  const Image text = shot("text");
  ASSERT_EQ(text.width, 640);
  ASSERT_EQ(text.height, 400);
  const unsigned char te = 0x92;  // "Т" in code page 866
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 8; ++x) {
      const bool set = gfx::kFont8x16[te][y] & (0x80 >> x);
      ASSERT_EQ(text.at(x, y), set ? kWhite : kBlue) << x << "," << y;
    }
  const Image back = shot("back");
  ASSERT_EQ(back.height, 350);
  for (std::uint32_t p : back.pixels) ASSERT_EQ(p, kBlack);
}

TEST_F(Headless, MouseStepsMoveThePointerWithinTheScreen) {
  const Ran ran =
      run("mouse", "mouse 100 50 shot pointer press left release left mouse 900 -5 wait 0.1 Esc");
  EXPECT_EQ(ran.exit_code, 0) << ran.err;
  // Each wait of the program (its KeyPressed and its mouse read) takes one
  // mouse step; a press and a release are read in turn, each where it
  // happened, even when the pointer moved on before the release was read;
  // positions off the screen stop at its edge.
  EXPECT_NE(ran.out.find("mouse 100 50 1\nmouse 100 50 0\nmouse 639 0 0\n"), std::string::npos)
      << ran.out;
  // The pointer is drawn with its tip at (100, 50): white inside a black rim.
  const Image pointer = shot("pointer");
  EXPECT_EQ(pointer.at(100, 50), kBlack);
  EXPECT_EQ(pointer.at(101, 52), kWhite);
}

TEST_F(Headless, WithoutADisplayGraphicsDoNotStart) {
  // No display named, or one that no server answers (a stale DISPLAY):
  // graphics fail at once, without a word from the host's libraries,
  // rather than draw into a window that nobody can see or type into. One
  // note says what is wrong and what to do.
  const struct {
    const char* display;
    const char* wayland_display;
    const char* what;
  } cases[] = {{"", "", "no display is named"},
               {":65000", "", "the display DISPLAY=:65000 does not answer"},
               {"", "kit-no-such-compositor",
                "the display WAYLAND_DISPLAY=kit-no-such-compositor does not answer"}};
  for (const auto& c : cases) {
    RunOptions options;
    options.env = {{"TIVA_DISPLAY", ""},
                   {"DISPLAY", c.display},
                   {"WAYLAND_DISPLAY", c.wayland_display},
                   {"XDG_RUNTIME_DIR", dir().string()}};
    options.time_limit_ms = 5000;
    const Ran ran = kit_test::RunProgram(PROBE, {"scene"}, options);
    EXPECT_EQ(ran.exit_code, 1) << c.display << c.wayland_display;
    EXPECT_EQ(ran.out, "InitGraph: Graphics hardware not detected\n")
        << c.display << c.wayland_display;
    EXPECT_EQ(ran.err, std::string("gfx_probe: graphics need a display, and ") + c.what +
                           ": set DISPLAY to a running X display (or WAYLAND_DISPLAY), or "
                           "TIVA_DISPLAY=headless to run without a window\n")
        << c.display << c.wayland_display;
  }
}

TEST_F(Headless, SoundNeverComplains) {
  // Through the host's sound (SDL's silent test driver here) and on the
  // headless screen, which has none: tones come and go without a word.
  for (const char* display : {"", "headless"}) {
    RunOptions options;
    options.env = {{"TIVA_DISPLAY", display}, {"TIVA_KEYS", ""}, {"SDL_AUDIODRIVER", "dummy"}};
    const Ran ran = kit_test::RunProgram(PROBE, {"sound"}, options);
    EXPECT_EQ(ran.exit_code, 0) << display;
    EXPECT_EQ(ran.out, "silent\n") << display;
    EXPECT_EQ(ran.err, "") << display;
  }
}

TEST_F(Headless, BadSettingsAreNamed) {
  const Ran adapter = run("scene", "Esc", "MDA");
  EXPECT_EQ(adapter.exit_code, 1);
  EXPECT_NE(adapter.err.find("TIVA_ADAPTER=MDA: expected VGA, EGA, CGA or HERC"), std::string::npos)
      << adapter.err;
  RunOptions options;
  options.env = {{"TIVA_DISPLAY", "glass"}};
  const Ran display = kit_test::RunProgram(PROBE, {"scene"}, options);
  EXPECT_EQ(display.exit_code, 1);
  EXPECT_NE(display.err.find("TIVA_DISPLAY=glass: expected window or headless"), std::string::npos)
      << display.err;
}

TEST_F(Headless, AShotThatCannotBeSavedStopsTheProgram) {
  const Ran ran = run("scene", "shot no/such/folder/x Esc");
  EXPECT_EQ(ran.exit_code, 251);
  EXPECT_NE(ran.err.find("cannot create"), std::string::npos) << ran.err;
}

TEST_F(Headless, GoldenSceneOnTheConsolesScreen) {
  const Ran ran = run("scene", "shot scene Esc");
  ASSERT_EQ(ran.exit_code, 0) << ran.err;
  const fs::path golden = fs::path(KIT_SOURCE_DIR) / "tests/gfx/golden/scene_ega.png";
  if (std::getenv("KIT_UPDATE_GOLDEN")) {
    fs::copy_file(dir() / "scene.png", golden, fs::copy_options::overwrite_existing);
    GTEST_SKIP() << "made " << golden << " again; look at it before committing it";
  }
  const Image expected = ReadPng(golden.string());
  ASSERT_EQ(expected.width, 640) << "cannot read " << golden;
  const Image actual = shot("scene");
  ASSERT_EQ(actual.height, expected.height);
  int differing = 0;
  for (std::size_t i = 0; i < actual.pixels.size(); ++i)
    differing += actual.pixels[i] != expected.pixels[i];
  EXPECT_EQ(differing, 0) << "pixels differ from " << golden;
}

}  // namespace
