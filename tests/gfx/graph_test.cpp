// The graphics operations as the programs call them, on the headless
// screen of this test process (nothing here waits for a key).

#include "gfx/graph.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <set>
#include <string>
#include <vector>

#include "core/cp866.h"
#include "dos/clock.h"
#include "gfx/graph_state.h"
#include "gfx/mouse.h"
#include "gfx/mouse_driver.h"
#include "text/text_screen.h"

namespace {

using namespace graph;
using namespace rtl::literals;

// Calls the graphics operations as a program would and reads the results back through the same
// interface: pixels with GetPixel, settings with their getters, errors with GraphResult. Tests on
// the Graphics fixture share one process-wide graphics state, so the adapter is chosen through
// TIVA_ADAPTER before a start and graphics are closed after each test. Where the interface cannot
// show an effect, a test looks at the screen object behind gfx::Graph() or at the text cells of
// crt::Screen(). The last test needs no graphics: it feeds a MouseDriver of its own and moves the
// virtual clock by hand.
constexpr int kLeft = mouse::kLeftButton, kRight = mouse::kRightButton;

// Set while the namespace's variables are initialised, so the variable is in the environment
// before a test body runs. The comma operator drops setenv's result and gives true.
const bool kHeadless = (setenv("TIVA_DISPLAY", "headless", 1), true);

// Gives each test a known start: no adapter chosen and, after the test before it, no graphics
// running. Tests that need graphics call start() themselves, so others can check what happens
// without it.
class Graphics : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(kHeadless);
    // The environment outlives a test. Without this, a test that names no adapter would get the
    // one left by the test before it, and TheConsoleRunsAVgaAsEga could no longer count on
    // detecting a VGA.
    unsetenv("TIVA_ADAPTER");
  }
  // Runs even when an ASSERT has ended the test early. Some tests have already closed graphics by
  // then, so a second CloseGraph must do no harm.
  void TearDown() override { CloseGraph(); }

  // Starts graphics on `adapter` with the detected mode.
  void start(const char* adapter) {
    setenv("TIVA_ADAPTER", adapter, 1);
    // Detect asks InitGraph to choose both values, so the 0 in mode is not a request for mode 0:
    // on a VGA the result is VGAHi.
    int driver = Detect, mode = 0;
    InitGraph(driver, mode, "");
    // Reading GraphResult also resets it, so a test begins with no error pending. A failure here
    // returns only from start(), and the calling test goes on.
    ASSERT_EQ(GraphResult(), grOk) << adapter;
  }
};

TEST_F(Graphics, EachAdapterReportsItsMode) {
  struct Case {
    const char* adapter;
    int driver, mode, max_x, max_y, max_color, x_aspect, y_aspect;
  };
  // The aspect pair gives the shape of a pixel. A circle of horizontal radius 100 needs a vertical
  // radius of 100 * 7750 / 10000 = 77 on EGA, 41 on CGA and 100 on VGA.
  const Case cases[] = {
      {"VGA", VGA, VGAHi, 639, 479, 15, 10000, 10000},
      {"EGA", EGA, EGAHi, 639, 349, 15, 7750, 10000},
      {"CGA", CGA, CGAHi, 639, 199, 1, 4167, 10000},
      {"HERC", HercMono, HercMonoHi, 719, 347, 1, 7500, 10000},
  };
  for (const Case& c : cases) {
    setenv("TIVA_ADAPTER", c.adapter, 1);
    // -1 is not an expected answer, so DetectGraph must write both variables to pass.
    int driver = -1, mode = -1;
    DetectGraph(driver, mode);
    EXPECT_EQ(driver, c.driver) << c.adapter;
    EXPECT_EQ(mode, c.mode) << c.adapter;
    start(c.adapter);
    EXPECT_EQ(GetGraphMode(), c.mode);
    EXPECT_EQ(GetMaxX(), c.max_x) << c.adapter;
    EXPECT_EQ(GetMaxY(), c.max_y) << c.adapter;
    EXPECT_EQ(GetMaxColor(), c.max_color) << c.adapter;
    int x_aspect = 0, y_aspect = 0;
    GetAspectRatio(x_aspect, y_aspect);
    EXPECT_EQ(x_aspect, c.x_aspect) << c.adapter;
    EXPECT_EQ(y_aspect, c.y_aspect) << c.adapter;
    // Closed inside the loop, so the next adapter is detected and started with no graphics
    // running.
    CloseGraph();
  }
}

TEST_F(Graphics, TheConsoleRunsAVgaAsEga) {
  int driver = Detect, mode = 0;
  DetectGraph(driver, mode);
  ASSERT_EQ(driver, VGA);
  // An explicit driver and mode overrule the detected ones: the VGA then has the 350 rows of EGAHi
  // instead of its own 480. The start also succeeds with a driver directory given.
  driver = EGA;
  mode = EGAHi;
  InitGraph(driver, mode, "C:\\DRIVERS");
  EXPECT_EQ(GraphResult(), grOk);
  EXPECT_EQ(GetMaxX(), 639);
  EXPECT_EQ(GetMaxY(), 349);
  EXPECT_EQ(GetMaxColor(), 15);
}

TEST_F(Graphics, FailedStartsLeaveTheErrorInTheDriverAndInGraphResult) {
  struct Case {
    const char* adapter;
    int driver, mode, error;
  };
  // The cases cover a driver the adapter cannot run, a mode the driver lacks, a number that is no
  // driver, and an error code passed on as the driver.
  const Case cases[] = {
      {"VGA", HercMono, HercMonoHi, grNotDetected},  // a VGA runs no Hercules driver
      {"EGA", VGA, VGAHi, grNotDetected},
      {"CGA", EGA, EGAHi, grNotDetected},
      {"VGA", EGA, 7, grInvalidMode},
      {"VGA", 42, 0, grInvalidDriver},
      {"VGA", grNotDetected, 0, grNotDetected},  // what a failed detection leaves
  };
  for (const Case& c : cases) {
    setenv("TIVA_ADAPTER", c.adapter, 1);
    // Copies, because InitGraph takes both by reference and overwrites the driver with the error
    // code.
    int driver = c.driver, mode = c.mode;
    InitGraph(driver, mode, "");
    EXPECT_EQ(driver, c.error) << c.adapter << " " << c.driver;
    EXPECT_EQ(GraphResult(), c.error) << c.adapter << " " << c.driver;
    EXPECT_EQ(GraphResult(), grOk) << "reading GraphResult resets it";
    EXPECT_EQ(GetMaxX(), 0) << "no graphics after a failed start";
  }
  // The last GraphResult in the loop gave grOk, so this error comes from the GetMaxX call after
  // it: asking for the size without graphics is an error too.
  EXPECT_EQ(GraphResult(), grNoInitGraph);
}

TEST_F(Graphics, TheThreeBuiltInDriversRegister) {
  EXPECT_EQ(RegisterDriver(&CgaDriver), CGA);
  // One image serves both EGA and VGA, and registering it answers with the EGA number.
  EXPECT_EQ(RegisterDriver(&EgaVgaDriver), EGA);
  EXPECT_EQ(RegisterDriver(&HercDriver), HercMono);
  // ATT400 is a driver number of the interface, but an image that carries it is still refused.
  const DriverImage foreign{"ATT", ATT400};
  EXPECT_EQ(RegisterDriver(&foreign), grInvalidDriver);
  EXPECT_EQ(RegisterDriver(nullptr), grInvalidDriver);
  EXPECT_EQ(GraphResult(), grInvalidDriver);
}

TEST_F(Graphics, ErrorMessagesAreClearAndDistinct) {
  std::set<std::string> seen;
  // The closing -15 has no named constant here. It must still get a text of its own, not an empty
  // one or one shared with a named code.
  for (int code : {grOk, grNoInitGraph, grNotDetected, grFileNotFound, grInvalidDriver, grNoLoadMem,
                   grNoScanMem, grNoFloodMem, grFontNotFound, grNoFontMem, grInvalidMode, grError,
                   grIOerror, grInvalidFont, grInvalidFontNum, grInvalidVersion, -15}) {
    const std::string message = GraphErrorMsg(code);
    EXPECT_FALSE(message.empty()) << code;
    // The second member of insert's result is false when the text was already in the set, which
    // catches two codes sharing a message.
    EXPECT_TRUE(seen.insert(message).second) << message;
  }
  EXPECT_EQ(GraphErrorMsg(grNotDetected), "Graphics hardware not detected");
}

TEST_F(Graphics, StartsWithTheClassicDefaults) {
  // One adapter with 16 colours and one with two: the default colour follows the highest index, 15
  // on EGA and 1 on CGA, rather than being a fixed White.
  for (const char* adapter : {"EGA", "CGA"}) {
    start(adapter);
    const int max_color = GetMaxColor();
    EXPECT_EQ(GetColor(), max_color) << adapter;
    FillSettingsType fill;
    GetFillSettings(fill);
    EXPECT_EQ(fill.pattern, SolidFill) << adapter;
    EXPECT_EQ(fill.color, max_color) << adapter;
    TextSettingsType text;
    GetTextSettings(text);
    EXPECT_EQ(text.horiz, LeftText);
    EXPECT_EQ(text.vert, TopText);
    EXPECT_EQ(GetPixel(GetMaxX(), GetMaxY()), 0) << "the screen starts cleared";
    CloseGraph();
  }
}

TEST_F(Graphics, SettingsReadBackAsSet) {
  start("EGA");
  SetColor(LightRed);
  SetFillStyle(CloseDotFill, Yellow);
  SetTextJustify(CenterText, CenterText);
  EXPECT_EQ(GetColor(), LightRed);
  FillSettingsType fill;
  GetFillSettings(fill);
  EXPECT_EQ(fill.pattern, CloseDotFill);
  EXPECT_EQ(fill.color, Yellow);
  TextSettingsType text;
  GetTextSettings(text);
  EXPECT_EQ(text.horiz, CenterText);
  EXPECT_EQ(text.vert, CenterText);
  EXPECT_EQ(text.charsize, 1);
  SetFillStyle(13, Red);  // no such style: refused
  EXPECT_EQ(GraphResult(), grError);
  GetFillSettings(fill);
  EXPECT_EQ(fill.pattern, CloseDotFill);
  // Bit 7 is the leftmost pixel: AAh sets the even x and 55h the odd ones, which makes a
  // checkerboard. In row 0 the bar therefore paints x 0 in the fill colour and x 1 in the
  // background.
  const FillPatternType checks{0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55, 0xAA, 0x55};
  SetFillPattern(checks, Green);
  FillPatternType back{};
  GetFillPattern(back);
  EXPECT_EQ(back, checks);
  Bar(0, 0, 1, 1);
  EXPECT_EQ(GetPixel(0, 0), Green);
  EXPECT_EQ(GetPixel(1, 0), Black);
  // Six letters of 8 pixels each make 48. Counting the 12 bytes the word takes in UTF-8 would give
  // 96.
  EXPECT_EQ(TextWidth("Привет"_cp), 48);
  EXPECT_EQ(TextHeight("Привет"_cp), 8);
}

TEST_F(Graphics, TwoColourModesMaskEveryColour) {
  // With a highest index of 1 only the lowest bit of a colour is kept: White 15 and Cyan 3 become
  // 1, DarkGray 8 and Yellow 14 become 0. Pixel, line and bar are checked separately.
  start("CGA");
  PutPixel(0, 0, White);
  PutPixel(1, 0, DarkGray);
  SetColor(Cyan);
  Line(0, 1, 5, 1);
  SetFillStyle(SolidFill, Yellow);
  Bar(0, 2, 5, 2);
  EXPECT_EQ(GetPixel(0, 0), 1);
  EXPECT_EQ(GetPixel(1, 0), 0);
  EXPECT_EQ(GetPixel(3, 1), 1);
  EXPECT_EQ(GetPixel(3, 2), 0);
}

TEST_F(Graphics, TheSaverDrawsOnPageOneWhilePageZeroKeepsTheDialogue) {
  start("EGA");
  auto& screen = *gfx::Graph().screen;
  SetFillStyle(SolidFill, Blue);
  Bar(0, 0, 10, 10);
  // The active page is the one drawn on and read by GetPixel; the visual page is the one shown.
  // They are set separately, so both calls are needed here.
  SetActivePage(1);
  SetVisualPage(1);
  ClearViewPort();
  PutPixel(5, 5, Yellow);
  EXPECT_EQ(GetPixel(5, 5), Yellow);
  EXPECT_EQ(screen.visual_page, 1);
  // Read straight from the framebuffer, because GetPixel now looks at page 1.
  EXPECT_EQ(screen.fb.at(0, 5, 5), Blue);
  ClearViewPort();
  SetActivePage(0);
  SetVisualPage(0);
  EXPECT_EQ(GetPixel(5, 5), Blue);
  // EGA has pages 0 and 1 here, so 2 is refused.
  SetActivePage(2);
  EXPECT_EQ(GraphResult(), grError);
}

TEST_F(Graphics, BackgroundColourIsPaletteEntryZero) {
  start("EGA");
  auto& screen = *gfx::Graph().screen;
  SetBkColor(Blue);
  EXPECT_EQ(GetBkColor(), Blue);
  EXPECT_EQ(screen.palette.entries[0], gfx::kStandardColors[Blue]);
  ClearDevice();
  EXPECT_EQ(GetPixel(0, 0), 0) << "clearing fills with index 0, which shows the background";
  SetBkColor(Black);
  EXPECT_EQ(screen.palette.entries[0], gfx::kStandardColors[Black]);
}

TEST_F(Graphics, TextModeAndBackClearsTheScreenAndResetsTheSettings) {
  start("EGA");
  SetColor(Yellow);
  SetFillStyle(SolidFill, Red);
  Bar(0, 0, 20, 20);
  // Leaves a mark in the text screen, without which the clearing could not be seen.
  crt::Screen().cells[0][0].ch = 'X';
  RestoreCrtMode();
  EXPECT_TRUE(gfx::Graph().screen->text_mode);
  EXPECT_EQ(crt::Screen().cells[0][0].ch, ' ') << "the mode switch clears the text screen";
  // GetGraphMode still gives the graphics mode while text is shown, so a program can go back
  // without having kept it.
  SetGraphMode(GetGraphMode());
  EXPECT_FALSE(gfx::Graph().screen->text_mode);
  EXPECT_EQ(GetPixel(10, 10), 0);
  EXPECT_EQ(GetColor(), White);
  SetGraphMode(3);
  EXPECT_EQ(GraphResult(), grInvalidMode);
}

TEST_F(Graphics, ASavedSquareOfTheArrowComesBackExactly) {
  start("EGA");
  // Neighbouring pixels differ in both directions, by 1 along a row and by 2 down a column, so an
  // image put back one pixel off would be noticed.
  for (int y = 0; y < 30; ++y)
    for (int x = 0; x < 30; ++x) PutPixel(x, y, (x + 2 * y) % 16);
  // The size depends on the extent, not the place: 20 to 40 and 5 to 25 both span 21 pixels, as
  // both corners are included.
  const unsigned size = ImageSize(20, 20, 40, 40);
  std::vector<unsigned char> saved(size);
  GetImage(5, 5, 25, 25, saved.data());
  SetFillStyle(SolidFill, Yellow);
  Bar(0, 0, 40, 40);
  PutImage(5, 5, saved.data(), NormalPut);
  for (int y = 5; y <= 25; ++y)
    for (int x = 5; x <= 25; ++x) ASSERT_EQ(GetPixel(x, y), (x + 2 * y) % 16) << x << "," << y;
  // Just outside the restored square, so PutImage must not have written past its corner.
  EXPECT_EQ(GetPixel(26, 26), Yellow);
}

TEST_F(Graphics, OperationsBeforeInitGraphDoNothing) {
  PutPixel(1, 1, White);
  Bar(0, 0, 5, 5);
  OutTextXY(0, 0, "x");
  EXPECT_EQ(GetPixel(1, 1), 0);
  EXPECT_EQ(GraphResult(), grNoInitGraph);
}

// What the mouse driver reports, read after read, for button changes that
// came between two reads.
std::vector<std::vector<int>> Readings(gfx::MouseDriver& mouse, int reads) {
  std::vector<std::vector<int>> seen;
  for (int i = 0; i < reads; ++i) {
    // Taking a reading uses up the oldest waiting change; when none waits, it gives the present
    // buttons and position.
    const auto reading = mouse.take_reading();
    seen.push_back({reading.buttons, reading.x, reading.y});
  }
  return seen;
}

TEST(MouseDriver, ButtonChangesWaitInOrderForHalfASecond) {
  dos::UseVirtualClockUnlessRealChosen();
  ASSERT_TRUE(dos::ClockIsVirtual());
  gfx::MouseDriver mouse;
  mouse.reset(640, 350);
  // A click, the pointer moving on before the release: each change is read
  // where it happened, then the buttons held now.
  mouse.place(100, 50);
  mouse.button_changed(kLeft, true);
  mouse.place(200, 60);
  mouse.button_changed(kLeft, false);
  EXPECT_EQ(Readings(mouse, 3),
            (std::vector<std::vector<int>>{{1, 100, 50}, {0, 200, 60}, {0, 200, 60}}));

  // A click no read took within half a second is not left for later, and
  // the button still held is.
  mouse.button_changed(kRight, true);
  mouse.button_changed(kRight, false);
  mouse.button_changed(kLeft, true);
  // All three changes are now older than half a second and are dropped. The reading shows the
  // present state instead: 1, the left button still down.
  dos::AdvanceVirtualClock(501);
  EXPECT_EQ(Readings(mouse, 1), (std::vector<std::vector<int>>{{1, 200, 60}}));

  // However many changes come, the first are read in order and the
  // buttons held now are never lost.
  for (int i = 0; i < 40; ++i) mouse.button_changed(kLeft, i % 2 == 0);
  mouse.button_changed(kRight, true);
  // 41 changes were made, so 42 reads are more than can be waiting and the last must give the
  // present state: left released by the final odd i, right held, which is 2.
  const auto seen = Readings(mouse, 42);
  EXPECT_EQ(seen[0], (std::vector<int>{1, 200, 60}));
  EXPECT_EQ(seen[1], (std::vector<int>{0, 200, 60}));
  EXPECT_EQ(seen.back(), (std::vector<int>{2, 200, 60}));
}

}  // namespace
