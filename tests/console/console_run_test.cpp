// Both console editions run whole on the headless screen with key
// scripts: how they start, end and show their splash screen.
#include <gtest/gtest.h>

#include <filesystem>

#include "core/cp866.h"
#include "support/headless_run.h"

namespace {

using namespace rtl::literals;

// The classroom of these runs.
const std::string kConfig =
    std::string("USERKOL=12\r\nSUBJECT=Русский язык\r\nAUTHOR=School 57, 2024\r\n"_cp) +
    "PATH=F:\\CLASS\\PC00\r\nTIME=300\r\n";
// tiva_m cannot show its topic menu without its topic list.
const std::string kTopicList = std::string("Линейные алгоритмы\r\n"_cp);

class ConsoleRunTest : public kit_test::HeadlessRun,
                       public ::testing::WithParamInterface<const char*> {
 protected:
  void SetUp() override {
    HeadlessRun::SetUp();
    put("tiva.cfg", kConfig);
    put("tema.lst", kTopicList);
  }
  std::string program() const { return GetParam(); }
};

INSTANTIATE_TEST_SUITE_P(Editions, ConsoleRunTest, ::testing::Values("tiva", "tiva_m"));

using ConsoleRun = kit_test::HeadlessRun;

TEST_P(ConsoleRunTest, ConfirmedExitEndsWithCode0) {
  // A close of the window ends the splash screen like a key, and on a menu
  // asks the exit question.
  for (const char* keys : {R"("x" F10 "y")", R"("x" F10 "Y")", R"("x" F10 Enter)", R"("x" Esc "y")",
                           R"(close close "y")"}) {
    SCOPED_TRACE(keys);
    const auto ran = Run(program(), keys);
    EXPECT_EQ(ran.exit_code, 0) << ran.err;
  }
}

TEST_P(ConsoleRunTest, DeclinedExitRestoresTheScreenPixelForPixel) {
  for (const char* answer : {R"("n")", "Esc"}) {
    SCOPED_TRACE(answer);
    // The wait lets the box be drawn before the shot: in tiva_m the box
    // first reads the mouse, which already takes the script's next steps.
    const auto ran = Run(program(), std::string(R"("x" shot before F10 wait 0.1 shot box )") +
                                        answer + R"( shot after F10 "y")");
    ASSERT_EQ(ran.exit_code, 0) << ran.err;
    EXPECT_NE(Shot("box"), Shot("before"));
    EXPECT_EQ(Shot("after"), Shot("before"));
  }
}

TEST_P(ConsoleRunTest, ReadsTheConfigurationInAnyCase) {
  std::filesystem::rename(dir() / "tiva.cfg", dir() / "TIVA.CFG");
  const auto ran = Run(program(), R"("x" F10 "y")");
  EXPECT_EQ(ran.exit_code, 0) << ran.err;
  EXPECT_EQ(ran.out, "");
}

TEST_F(ConsoleRun, TivaWithoutConfigurationSaysSoAndEndsWithCode0) {
  const auto ran = Run("tiva", "");
  EXPECT_EQ(ran.exit_code, 0) << ran.err;
  EXPECT_EQ(ran.out, "Нет файла TIVA.CFG\n");
}

TEST_F(ConsoleRun, TivaMWithoutConfigurationShowsTheMessageBox) {
  const auto ran = Run("tiva_m", "shot box");
  EXPECT_EQ(ran.exit_code, 0) << ran.err;
  EXPECT_EQ(ran.out, "");
  // The message box in the middle of a black screen.
  const auto box = Shot("box");
  ASSERT_FALSE(box.empty());
  const auto pixel = [&](int x, int y) { return box.at(x, y) >> 16; };  // its red
  EXPECT_EQ(pixel(200, 176), 0xFF);                                     // light red face
  EXPECT_EQ(pixel(100, 176), 0);
}

TEST(ConsoleStart, GraphicsThatCannotStartEndWithCode1) {
  for (const char* program : {"tiva", "tiva_m"}) {
    SCOPED_TRACE(program);
    kit_test::RunOptions options;
    options.env = {{"TIVA_DISPLAY", "window"}, {"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}};
    const auto ran = kit_test::RunProgram(kit_test::BinPath(program), {}, options);
    EXPECT_EQ(ran.exit_code, 1);
    EXPECT_EQ(ran.out.rfind("Ошибка в инициализации графики: ", 0), 0u) << ran.out;
    EXPECT_GT(ran.out.size(), std::string("Ошибка в инициализации графики: \n").size());
    EXPECT_EQ(ran.err, kit_test::NoDisplayNote(program));
  }
}

TEST_P(ConsoleRunTest, SaverStartsAfterTimeDelayAndItsKeyIsDropped) {
  // A key just before the saver's time ends the splash screen.
  EXPECT_EQ(Run(program(), R"(wait 299.5 "a" F10 "y")").exit_code, 0);
  if (program() == "tiva_m") return;  // no screen saver
  // After it, the key that ends the saver is dropped and the next key
  // ends the splash screen.
  const auto ran = Run(program(), R"(shot splash wait 301 shot saver "a" shot again "b" F10 "y")");
  ASSERT_EQ(ran.exit_code, 0) << ran.err;
  EXPECT_NE(Shot("saver"), Shot("splash"));
  EXPECT_EQ(Shot("again"), Shot("splash"));
}

TEST_F(ConsoleRun, TivaMSplashEndsWithAClick) {
  put("tiva.cfg", kConfig);
  put("tema.lst", kTopicList);
  const auto ran = Run("tiva_m", R"(press left release left F10 "y")");
  EXPECT_EQ(ran.exit_code, 0) << ran.err;
}

// Blanks after the subject end no word: "Основы " is declined as "Основы",
// where it once gave "по Основам у".
TEST_P(ConsoleRunTest, BlanksAfterTheSubjectLeaveTheSplashScreenAsWithout) {
  for (const char* blanks : {"", "  "}) {
    put("tiva.cfg", std::string("SUBJECT=Основы"_cp) + blanks + "\r\n");
    const std::string shot = *blanks ? "blanks" : "plain";
    const auto ran = Run(program(), "shot " + shot + R"( "x" F10 "y")");
    ASSERT_EQ(ran.exit_code, 0) << ran.err;
  }
  ASSERT_FALSE(Shot("plain").empty());
  EXPECT_TRUE(Shot("blanks") == Shot("plain"));
}

// A teacher's editor saves UTF-8: tiva.cfg and tiva_m's topic list so saved
// give the screens that the files in code page 866 give.
TEST_P(ConsoleRunTest, FilesSavedInUtf8ShowAsInCodePage866) {
  const std::string topics = "Линейные алгоритмы\r\nЦиклы\r\n";
  for (const bool utf8 : {false, true}) {
    const std::string config = "USERKOL=12\r\nSUBJECT=Русский язык\r\nAUTHOR=Школа № 57\r\n";
    put("tiva.cfg", utf8 ? config : rtl::to_cp866(config));
    put("tema.lst", utf8 ? topics : rtl::to_cp866(topics));
    const std::string in = utf8 ? "utf8" : "cp866";
    const auto ran =
        Run(program(), "shot splash_" + in + R"( "x" wait 1 shot topics_)" + in + R"( F10 "y")");
    ASSERT_EQ(ran.exit_code, 0) << ran.err;
  }
  ASSERT_FALSE(Shot("splash_cp866").empty());
  EXPECT_TRUE(Shot("splash_utf8") == Shot("splash_cp866"));
  EXPECT_TRUE(Shot("topics_utf8") == Shot("topics_cp866"));
}

// The splash screen of each edition on a colour and a two-colour screen,
// against pictures a person has looked at. KIT_UPDATE_GOLDEN=1 writes the
// pictures of this build in their place (look at them before committing).
TEST_P(ConsoleRunTest, SplashScreenMatchesItsPicture) {
  for (const char* adapter : {"EGA", "CGA"}) {
    SCOPED_TRACE(adapter);
    const std::string name = "splash_" + program() + "_" + adapter;
    const auto ran = Run(program(), "shot " + name + R"( "x" F10 "y")", adapter);
    ASSERT_EQ(ran.exit_code, 0) << ran.err;
    ExpectLooksLike(
        name, std::filesystem::path(KIT_SOURCE_DIR) / "tests/console/golden" / (name + ".png"));
  }
}

// The topic menu on the two-colour screens with the arrow half on its
// button's edge: a white arrow in a black rim, seen over the black work
// area and over the white button alike. tiva's arrow starts on its first
// button and goes right to the button's end; tiva_m's starts below and
// right of its one topic and goes up to the button's right end.
TEST_P(ConsoleRunTest, TwoColourArrowMatchesItsPicture) {
  struct Walk {
    const char* adapter;
    const char* tiva;
    const char* tiva_m;
  };
  const Walk walks[] = {
      {"CGA", "Right Right Right Right Right Right Right", "Up Up Up Up Left"},
      {"HERC", "Right Right Right Right", "Up Up Up Up Left"},
  };
  for (const Walk& walk : walks) {
    SCOPED_TRACE(walk.adapter);
    const std::string name = "arrow_" + program() + "_" + walk.adapter;
    const auto ran = Run(program(),
                         std::string(R"("x" )") + (program() == "tiva" ? walk.tiva : walk.tiva_m) +
                             " shot " + name + R"( F10 "y")",
                         walk.adapter);
    ASSERT_EQ(ran.exit_code, 0) << ran.err;
    ExpectLooksLike(
        name, std::filesystem::path(KIT_SOURCE_DIR) / "tests/console/golden" / (name + ".png"));
  }
}

}  // namespace
