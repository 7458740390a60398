// The student viewer run whole on the headless screen: the material
// copied from this computer's directory on the teacher's drive through the
// command interpreter, shown page by page, the closing panel, and how the
// viewer meets a missing configuration, material that has not come yet, a
// failed copy with an earlier copy at hand, a missing interpreter and a
// path it cannot use.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <tuple>

#include "core/cp866.h"
#include "support/headless_run.h"
#include "support/process_gone.h"

namespace {

using namespace rtl::literals;
namespace fs = std::filesystem;

// Lines "Line 1" ... with CR LF, as the console writes them.
std::string Material(int lines, const std::string& word = "Line") {
  std::string text;
  for (int i = 1; i <= lines; ++i) text += word + " " + std::to_string(i) + "\r\n";
  return text;
}

// Lines of 100 characters, longer than a page line: a full block, "Line 1 "
// and digits.
std::string LongLines(int lines) {
  std::string text;
  for (int i = 1; i <= lines; ++i) {
    std::string line = std::string("█"_cp) + "Line " + std::to_string(i) + " ";
    while (line.size() < 100) line += std::to_string(line.size() % 10);
    text += line + "\r\n";
  }
  return text;
}

// What the interpreter and the viewer write while the material is away.
const std::string kCopying = "Копирование материала из F:\\CLASS\\PC03...\n";
const std::string kNotFound = "Файл не найден - F:\\CLASS\\PC03\\v0.dan\n";
const std::string kNotSent = "Учитель ещё не прислал материал в папку F:\\CLASS\\PC03.\n";
const std::string kNoAnswer =
    "Нет связи с компьютером учителя: папка F:\\CLASS\\PC03 недоступна.\n";
const std::string kRetrying = "Новая попытка через несколько секунд. Выход - Esc\n";
const std::string kWaiting = kNotFound + "Скопировано файлов: 0\n\n" + kNotSent + kRetrying;
const std::string kEarlier = "the material of an earlier lesson\r\n";

int Count(const std::string& text, const std::string& part) {
  int found = 0;
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++found;
  return found;
}

using Rgb = std::tuple<int, int, int>;
constexpr Rgb kBlack{0, 0, 0}, kWhite{255, 255, 255}, kCyan{0, 170, 170}, kLightRed{255, 85, 85};

// The student's working directory is the test's directory; drive F: is
// the teacher's, where the console fills CLASS\PC03 for this computer.
class StudentRun : public kit_test::HeadlessRun {
 protected:
  static constexpr const char* kTeacherFile = "server/CLASS/PC03/v0.dan";

  void SetUp() override {
    HeadlessRun::SetUp();
    put("tiva_usr.cfg", "path=f:\\class\\pc03\r\n");
    fs::create_directories(dir() / "server/CLASS/PC03");
  }

  kit_test::Ran Viewer(const std::string& keys, const std::string& adapter = "EGA") {
    kit_test::Settings settings{{"TIVA_DRIVE_F", (dir() / "server").string()}};
    settings.insert(settings.end(), env_.begin(), env_.end());
    return Run("tiva_usr", keys, adapter, settings);
  }
  void set_env(std::string name, std::string value) {
    env_.emplace_back(std::move(name), std::move(value));
  }

  // An interpreter that stands for the teacher as well: before its n-th
  // copy it puts the file "sendN" of the test's directory, when there is
  // one, into this computer's directory on drive F:.
  void teacher_sends_between_copies() {
    put("calls", "0");
    put("interpreter",
        "#!/bin/sh\nn=$(($(cat calls) + 1))\necho $n > calls\n"
        "if [ -f send$n ]; then cp send$n " +
            std::string(kTeacherFile) + "; fi\nexec " + kit_test::BinPath("tiva_command") +
            " \"$@\"\n");
    fs::permissions(dir() / "interpreter", fs::perms::owner_all);
    set_env("COMSPEC", (dir() / "interpreter").string());
  }

  static Rgb Pixel(const kit_test::Image& shot, int x, int y) {
    const std::uint32_t rgb = shot.at(x, y);
    return {static_cast<int>(rgb >> 16), static_cast<int>(rgb >> 8 & 0xFF),
            static_cast<int>(rgb & 0xFF)};
  }
  // Whether row `row` (0..20) of the page has any letter drawn.
  static bool RowHasText(const kit_test::Image& shot, int row) {
    const int y = 30 + 14 * row;
    for (int dy = -4; dy <= 4; ++dy)
      for (int x = 29; x < 610; ++x)
        if (Pixel(shot, x, y + dy) == kBlack) return true;
    return false;
  }

  static fs::path Golden(const std::string& name) {
    return fs::path(KIT_SOURCE_DIR) / "tests/student/golden" / (name + ".png");
  }
  // The shot against a picture a person has looked at; KIT_UPDATE_GOLDEN=1
  // writes this build's picture in its place (look at it before committing).
  void ExpectLooksAsBefore(const std::string& name) { ExpectLooksLike(name, Golden(name)); }

 private:
  kit_test::Settings env_;
};

TEST_F(StudentRun, CopiesTheMaterialAndShowsItPageByPage) {
  put(kTeacherFile, Material(30));
  put("v0.dan", "the material of an earlier lesson\r\n");
  const auto ran = Viewer(
      "shot page1 PgUp shot first_again PgDn shot page2 PgDn shot page2_again PgUp shot back"
      R"( "a" Up F1 Enter shot ignored Esc shot closing_panel "q")");
  ASSERT_EQ(ran.exit_code, 0) << ran.err;
  EXPECT_EQ(get("v0.dan"), Material(30)) << "the local copy replaced and left in place";
  EXPECT_EQ(Count(ran.out, "Скопировано файлов: 1\n"), 1) << ran.out;

  const auto page1 = Shot("page1"), page2 = Shot("page2");
  ASSERT_FALSE(page1.empty());
  // Lines 1-21 fill the first page; lines 22-30 the first nine rows of
  // the second, and twelve empty rows follow.
  EXPECT_TRUE(RowHasText(page1, 20));
  EXPECT_TRUE(RowHasText(page2, 8));
  EXPECT_FALSE(RowHasText(page2, 9));
  EXPECT_TRUE(page2 != page1);
  EXPECT_TRUE(Shot("first_again") == page1) << "PgUp on the first page";
  EXPECT_TRUE(Shot("page2_again") == page2) << "PgDn on the last page";
  EXPECT_TRUE(Shot("back") == page1) << "PgUp from the second page";
  EXPECT_TRUE(Shot("ignored") == page1) << "other keys change nothing";

  // The frame, its white page and the key hint in its band.
  EXPECT_EQ(Pixel(page1, 10, 175), kCyan);
  EXPECT_EQ(Pixel(page1, 320, 200), kWhite);
  ExpectLooksAsBefore("page1");
  // The closing panel over the emptied page: light red, its lines yellow.
  const auto panel = Shot("closing_panel");
  EXPECT_EQ(Pixel(panel, 320, 160), kLightRed);
  EXPECT_EQ(Pixel(panel, 320, 60), kWhite);
  ExpectLooksAsBefore("closing_panel");
}

TEST_F(StudentRun, EnterAtTheClosingPanelFetchesTheMaterialAgain) {
  put(kTeacherFile, Material(30));
  teacher_sends_between_copies();
  put("send2", Material(30, "Next"));
  const auto ran = Viewer("PgDn shot page2 Esc Enter shot again PgDn shot again2 Esc Esc");
  ASSERT_EQ(ran.exit_code, 0) << ran.err;
  EXPECT_EQ(get("calls"), "2\n");
  EXPECT_EQ(get("v0.dan"), Material(30, "Next"));
  EXPECT_EQ(Count(ran.out, "Скопировано файлов: 1\n"), 2) << ran.out;
  EXPECT_TRUE(RowHasText(Shot("again"), 20)) << "from its first page";
  EXPECT_FALSE(RowHasText(Shot("again2"), 9));
  EXPECT_TRUE(Shot("again2") != Shot("page2")) << "the new material";
}

TEST_F(StudentRun, ClosingTheWindowIsEsc) {
  // In the viewer a close opens the closing panel, and there a second close
  // leaves; while the viewer waits for the material, a close leaves.
  put(kTeacherFile, Material(30));
  const auto ran = Viewer("close wait 0.1 shot closed close");
  ASSERT_EQ(ran.exit_code, 0) << ran.err;
  ExpectLooksLike("closed", fs::path(KIT_SOURCE_DIR) / "tests/student/golden/closing_panel.png");

  fs::remove(dir() / kTeacherFile);
  fs::remove(dir() / "v0.dan");
  const auto waiting = Viewer("wait 4 close");
  EXPECT_EQ(waiting.exit_code, 0) << waiting.err;
}

TEST_F(StudentRun, WaitsForTheMaterialSayingSo) {
  // Tries at once, then 3 and 6 seconds later.
  const auto ran = Viewer("wait 7 shot waiting Esc");
  ASSERT_EQ(ran.exit_code, 0) << ran.err;
  EXPECT_EQ(Count(ran.out, kCopying + kWaiting), 3) << ran.out;
  EXPECT_FALSE(fs::exists(dir() / "v0.dan"));
  // The interpreter's words and the viewer's line at the top of a black
  // screen.
  const auto waiting = Shot("waiting");
  EXPECT_EQ(Pixel(waiting, 10, 175), kBlack);
  EXPECT_EQ(Pixel(waiting, 320, 200), kBlack);
  ExpectLooksAsBefore("waiting");
}

// The share is down, but the last lesson's copy is here: the viewer shows
// it at once, marked as old in the frame's top band, and tries the copy
// again every few seconds; the new material takes its place when it comes,
// with no key pressed.
TEST_F(StudentRun, ShowsTheEarlierMaterialMarkedOldUntilTheNewComes) {
  put("v0.dan", kEarlier);
  teacher_sends_between_copies();
  put("send3", Material(5));
  const auto ran = Viewer("wait 1 shot old wait 4 shot still_old wait 3 shot new Esc Esc");
  ASSERT_EQ(ran.exit_code, 0) << ran.err;
  EXPECT_EQ(get("calls"), "3\n") << "tried at once, then 3 and 6 seconds later";
  EXPECT_EQ(get("v0.dan"), Material(5));
  EXPECT_EQ(Count(ran.out, kCopying + kNotFound + "Скопировано файлов: 0\n"), 1) << ran.out;
  const auto old = Shot("old");
  EXPECT_EQ(Pixel(old, 10, 175), kCyan);
  EXPECT_TRUE(RowHasText(old, 0));
  EXPECT_FALSE(RowHasText(old, 1));
  const auto band_has_light_red = [](const kit_test::Image& shot) {
    for (int x = 100; x < 540; ++x)
      for (int y = 6; y < 17; ++y)
        if (Pixel(shot, x, y) == kLightRed) return true;
    return false;
  };
  EXPECT_TRUE(band_has_light_red(old)) << "the line that says the material is old";
  ExpectLooksAsBefore("old");
  EXPECT_TRUE(Shot("still_old") == old);
  const auto fresh = Shot("new");
  EXPECT_FALSE(band_has_light_red(fresh));
  EXPECT_TRUE(RowHasText(fresh, 4));
  EXPECT_FALSE(RowHasText(fresh, 5));
}

// An interpreter that never ends, with a child of its own, as a copy from a
// share that has stopped answering.
std::string HangingInterpreter() {
  return "#!/bin/sh\nsleep 60 &\necho $! > copier.pid\nwait\n";
}

// The screen says that the material is being copied while the copy is
// held up, and Esc then stops the copy, with what it started, and leaves.
TEST_F(StudentRun, ACopyHeldUpSaysSoAndEscStopsIt) {
  put("interpreter", HangingInterpreter());
  fs::permissions(dir() / "interpreter", fs::perms::owner_all);
  set_env("COMSPEC", (dir() / "interpreter").string());
  const auto ran = Viewer("wait 1 shot copying wait 1 Esc");
  ASSERT_EQ(ran.exit_code, 0) << ran.err;
  EXPECT_EQ(ran.out, kCopying);
  ExpectLooksAsBefore("copying");
  const int copier = std::atoi(get("copier.pid").c_str());
  ASSERT_GT(copier, 0);
  EXPECT_TRUE(kit_test::ProcessGone(copier)) << "the copy's own child still runs";
  for (const auto& entry : fs::directory_iterator(dir()))
    EXPECT_NE(entry.path().filename().string().rfind("~", 0), 0u) << entry.path();
}

// A share that does not answer holds every try up to the time limit: while
// a retry waits, the last try's reason stays on the screen above its notice.
TEST_F(StudentRun, ARetryThatWaitsKeepsTheLastReasonInView) {
  put("interpreter", HangingInterpreter());
  fs::permissions(dir() / "interpreter", fs::perms::owner_all);
  set_env("COMSPEC", (dir() / "interpreter").string());
  set_env("TIVA_COPY_SECONDS", "1");
  // The first try ends at 1 s, the retry starts at 4 s.
  const auto ran = Viewer("wait 4.5 shot retrying Esc");
  ASSERT_EQ(ran.exit_code, 0) << ran.err;
  EXPECT_EQ(ran.out, kCopying + "\n" + kNoAnswer + kRetrying + kCopying);
  ExpectLooksAsBefore("retrying");
}

// What keeps the material away, said so that a pupil understands it, with
// this computer's folder as tiva_usr.cfg names it, broken between words.
TEST_F(StudentRun, SaysWhatKeepsTheMaterialAway) {
  const std::string no_answer = "Нет связи с общей папкой - F:\\CLASS\\PC03\\v0.dan\n";
  const std::string not_set_up =
      "Компьютер не настроен: папка F:\\CLASS\\PC03 не найдена. Сообщите учителю.\n";
  const std::string failed =
      "Материал не удалось скопировать из папки F:\\CLASS\\PC03 (причина указана выше).\n";
  const std::string long_path = "F:\\CLASS\\PC03\\MATERIAL_OF_THE_WEEK\\SECOND_GROUP_OF_THE_CLASS";
  put("interpreter", HangingInterpreter());
  fs::permissions(dir() / "interpreter", fs::perms::owner_all);
  const struct {
    const char* what;
    std::function<void()> arrange;
    kit_test::Settings settings;
    std::string says;
  } cases[] = {
      {"nothing sent yet", [] {}, {}, kNotFound + "Скопировано файлов: 0\n\n" + kNotSent},
      {"no folder for this computer",
       [&] { fs::remove_all(dir() / "server/CLASS/PC03"); },
       {},
       "Путь не найден - F:\\CLASS\\PC03\\v0.dan\nСкопировано файлов: 0\n\n" + not_set_up},
      {"no folder for the drive",
       [] {},
       {{"TIVA_DRIVE_F", ""}},
       "Диск не найден - F:\\CLASS\\PC03\\v0.dan (для диска F: не задана папка ни в\n"
       "TIVA_DRIVE_F, ни в drives.conf)\nСкопировано файлов: 0\n\n" +
           not_set_up},
      {"a share that is gone",
       [] {},
       {{"TIVA_DRIVE_F", (dir() / "gone").string()}},
       no_answer + "Скопировано файлов: 0\n\n" + kNoAnswer},
      {"a copy past its time limit",
       [] {},
       {{"COMSPEC", (dir() / "interpreter").string()}, {"TIVA_COPY_SECONDS", "1"}},
       kCopying + "\n" + kNoAnswer},
      {"a pipe in the material's place",
       [&] { ASSERT_EQ(::mkfifo((dir() / kTeacherFile).c_str(), 0600), 0); },
       {},
       "F:\\CLASS\\PC03\\v0.dan - не файл, а канал; copy копирует только файлы\n"
       "Скопировано файлов: 0\n\n" +
           failed},
      {"a long path",
       [&] {
         fs::create_directories(dir() /
                                "server/CLASS/PC03/MATERIAL_OF_THE_WEEK/SECOND_GROUP_OF_THE_CLASS");
         put("tiva_usr.cfg", "PATH=" + long_path + "\r\n");
       },
       {},
       "Копирование материала из\n" + long_path + "...\n" + "Файл не найден -\n" + long_path +
           "\\v0.dan\nСкопировано файлов: 0\n\n" + "Учитель ещё не прислал материал в папку\n" +
           long_path + ".\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    put("tiva_usr.cfg", "PATH=F:\\CLASS\\PC03\r\n");
    fs::create_directories(dir() / "server/CLASS/PC03");
    c.arrange();
    kit_test::Settings settings{{"TIVA_DRIVE_F", (dir() / "server").string()}};
    settings.insert(settings.end(), c.settings.begin(), c.settings.end());
    const auto ran = Run("tiva_usr", "wait 2 Esc", "EGA", settings);
    EXPECT_EQ(ran.exit_code, 0) << ran.err;
    EXPECT_NE(ran.out.find(c.says + kRetrying), std::string::npos) << ran.out;
    for (std::size_t start = 0, end; (end = ran.out.find('\n', start)) != std::string::npos;
         start = end + 1)
      EXPECT_LE(rtl::to_cp866(ran.out.substr(start, end - start)).size(), 79u);
    fs::remove_all(dir() / "server/CLASS/PC03");
  }
  const auto bad = Run("tiva_usr", "", "EGA", {{"TIVA_COPY_SECONDS", "0"}});
  EXPECT_EQ(bad.exit_code, 1);
  EXPECT_EQ(bad.err, "TIVA_COPY_SECONDS=0: expected a whole number of seconds from 1 to 3600\n");
}

// Lines longer than the window are drawn as far as they fit: the frame
// stays whole on their page, on the next page and under the closing
// panel, and the local copy keeps them whole.
TEST_F(StudentRun, LongLinesStayInsideTheFrame) {
  put(kTeacherFile, LongLines(21) + Material(3));
  const auto ran = Viewer("shot long_lines PgDn shot short Esc shot panel \"q\"");
  ASSERT_EQ(ran.exit_code, 0) << ran.err;
  EXPECT_EQ(get("v0.dan"), get(kTeacherFile));
  const auto long_page = Shot("long_lines");
  ExpectLooksAsBefore("long_lines");
  // Whole characters up to the window's right edge at x 617: the 73rd
  // ends at x 612.
  const auto white = [](const kit_test::Image& area) {
    return std::all_of(area.pixels.begin(), area.pixels.end(),
                       [](std::uint32_t c) { return c == 0xFFFFFF; });
  };
  EXPECT_FALSE(white(Area(long_page, 605, 26, 612, 33)));
  EXPECT_TRUE(white(Area(long_page, 613, 22, 617, 327)));
  // Outside the window every picture has the frame of a page of short
  // lines.
  const auto golden_short = kit_test::ReadPng(Golden("page1").string());
  const auto short_page = Shot("short");
  for (const auto* shot : {&long_page, &short_page}) {
    EXPECT_TRUE(Area(*shot, 618, 0, 639, 349) == Area(golden_short, 618, 0, 639, 349));
    EXPECT_TRUE(Area(*shot, 0, 0, 21, 349) == Area(golden_short, 0, 0, 21, 349));
  }
  EXPECT_TRUE(Shot("panel") == kit_test::ReadPng(Golden("closing_panel").string()));
}

TEST_F(StudentRun, ShowsTheMaterialAsSoonAsTheTeacherSendsIt) {
  teacher_sends_between_copies();
  put("send3", Material(5));
  const auto ran = Viewer("wait 7 shot page Esc Esc");
  ASSERT_EQ(ran.exit_code, 0) << ran.err;
  EXPECT_EQ(get("calls"), "3\n");
  EXPECT_EQ(Count(ran.out, kNotFound), 2) << ran.out;
  const auto page = Shot("page");
  EXPECT_EQ(Pixel(page, 10, 175), kCyan);
  EXPECT_TRUE(RowHasText(page, 4));
  EXPECT_FALSE(RowHasText(page, 5));
}

TEST_F(StudentRun, WithoutAPathCopiesFromTheRootOfTheCurrentDrive) {
  put("tiva_usr.cfg", "USERKOL=12\r\n");
  put("drive_c/v0.dan", Material(3));
  set_env("TIVA_DRIVE_C", (dir() / "drive_c").string());
  const auto ran = Viewer("shot page Esc Esc");
  ASSERT_EQ(ran.exit_code, 0) << ran.err;
  EXPECT_EQ(get("v0.dan"), Material(3));
}

// ".." in PATH goes up inside drive F: and no further: at the drive's root
// it is the root, so nothing beside the drive's directory is ever copied.
TEST_F(StudentRun, APathNeverLeavesItsDrive) {
  put(kTeacherFile, Material(3));
  put("CLASS/PC03/v0.dan", "beside the drive\r\n");
  put("tiva_usr.cfg", "PATH=F:\\CLASS\\PC03\\..\\..\\..\\CLASS\\PC03\r\n");
  auto ran = Viewer("Esc Esc");
  ASSERT_EQ(ran.exit_code, 0) << ran.err;
  EXPECT_EQ(get("v0.dan"), Material(3));

  fs::remove(dir() / "v0.dan");
  put("tiva_usr.cfg", "PATH=F:\\..\\CLASS\\PC03\r\n");
  fs::remove(dir() / kTeacherFile);
  ran = Viewer("wait 1.5 Esc");
  ASSERT_EQ(ran.exit_code, 0) << ran.err;
  EXPECT_FALSE(fs::exists(dir() / "v0.dan")) << "copied from beside the drive";
}

TEST_F(StudentRun, WithoutConfigurationSaysSoAndEndsWithCode0) {
  fs::remove(dir() / "tiva_usr.cfg");
  put(kTeacherFile, Material(3));
  const auto ran = Viewer("");
  EXPECT_EQ(ran.exit_code, 0) << ran.err;
  EXPECT_EQ(ran.out, "Нет файла TIVA_USR.CFG\n");
  EXPECT_FALSE(fs::exists(dir() / "v0.dan"));
}

TEST_F(StudentRun, APathTheCopyCannotCarryWholeEndsWithCode1) {
  put(kTeacherFile, Material(3));
  const struct {
    std::string line;
    std::string out;
  } cases[] = {
      {"PATH=F:\\CLASS\\PC03 C:\\TIVA",
       "Файл TIVA_USR.CFG: пробел внутри пути PATH после \"F:\\CLASS\\PC03\"\n"},
      {"PATH=F:\\CLASS\\PC03\\" + std::string(60, 'X'),
       "Файл TIVA_USR.CFG: путь PATH длиннее 63 знаков\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    put("tiva_usr.cfg", c.line + "\r\n");
    const auto ran = Viewer("");
    EXPECT_EQ(ran.exit_code, 1) << ran.err;
    EXPECT_EQ(ran.out, c.out);
    EXPECT_FALSE(fs::exists(dir() / "v0.dan"));
  }
}

TEST_F(StudentRun, BlanksAfterThePathAreNotPartOfIt) {
  put(kTeacherFile, Material(3));
  put("tiva_usr.cfg", "PATH=F:\\CLASS\\PC03 \t \r\n");
  const auto ran = Viewer("Esc Esc");
  EXPECT_EQ(ran.exit_code, 0) << ran.err;
  EXPECT_EQ(get("v0.dan"), Material(3));
}

TEST_F(StudentRun, AnInterpreterThatCannotStartEndsWithCode1) {
  put(kTeacherFile, Material(3));
  put("v0.dan", "the material of an earlier lesson\r\n");
  put("not_a_program", "text\r\n");
  for (const fs::path& interpreter : {dir() / "no_such_interpreter", dir() / "not_a_program"}) {
    SCOPED_TRACE(interpreter);
    set_env("COMSPEC", interpreter.string());
    const auto ran = Viewer("shot never Esc Esc");
    EXPECT_EQ(ran.exit_code, 1) << ran.err;
    EXPECT_EQ(ran.out, kCopying + "Could not execute COMMAND.COM\n");
    EXPECT_EQ(get("v0.dan"), "the material of an earlier lesson\r\n");
  }
}

// The kit unpacked in a folder whose name has letters that code page 866
// lacks: the viewer starts its interpreter all the same, the one beside it
// or the one COMSPEC names there.
TEST_F(StudentRun, StartsItsInterpreterFromAFolderOfAnyName) {
  put(kTeacherFile, Material(3));
  const fs::path kit = dir() / "josé/kit/bin", other = dir() / "Ærø";
  fs::create_directories(kit);
  fs::create_directories(other);
  for (const char* program : {"tiva_usr", "tiva_command"})
    fs::copy_file(kit_test::BinPath(program), kit / program);
  fs::copy_file(kit_test::BinPath("tiva_command"), other / "tiva_command");
  for (const std::string& comspec : {std::string(), (other / "tiva_command").string()}) {
    SCOPED_TRACE(comspec);
    fs::remove(dir() / "v0.dan");
    kit_test::Settings settings{{"TIVA_DRIVE_F", (dir() / "server").string()},
                                {"COMSPEC", comspec}};
    const auto ran =
        kit_test::RunHeadless((kit / "tiva_usr").string(), {}, "Esc Esc", dir(), "EGA", settings);
    EXPECT_EQ(ran.exit_code, 0) << ran.out << ran.err;
    EXPECT_EQ(get("v0.dan"), Material(3));
  }
}

TEST_F(StudentRun, GraphicsThatCannotStartEndWithCode1) {
  kit_test::RunOptions options;
  options.env = {{"TIVA_DISPLAY", "window"}, {"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}};
  const auto ran = kit_test::RunProgram(kit_test::BinPath("tiva_usr"), {}, options);
  EXPECT_EQ(ran.exit_code, 1);
  EXPECT_EQ(ran.out.rfind("Graphics init error: ", 0), 0u) << ran.out;
  EXPECT_GT(ran.out.size(), std::string("Graphics init error: \n").size());
  EXPECT_EQ(ran.err, kit_test::NoDisplayNote("tiva_usr"));
}

// CGA and Hercules: the text-mode viewer of the console on the text
// screen, which a pipe receives as text.
class StudentTextRun : public StudentRun, public ::testing::WithParamInterface<const char*> {};

INSTANTIATE_TEST_SUITE_P(Adapters, StudentTextRun, ::testing::Values("CGA", "HERC"));

TEST_P(StudentTextRun, CopiesTheMaterialAndShowsItInTextMode) {
  put(kTeacherFile, std::string("Задача 1"_cp) + "\r\n" + Material(29));
  put("v0.dan", "the material of an earlier lesson\r\n");
  const auto ran = Viewer("shot page1 PgDn shot page2 Esc", GetParam());
  ASSERT_EQ(ran.exit_code, 0) << ran.err;
  EXPECT_EQ(get("v0.dan"), get(kTeacherFile));
  EXPECT_NE(ran.out.find("Скопировано файлов: 1\n"), std::string::npos) << ran.out;
  EXPECT_NE(ran.out.find("│       PgDn - след.стр.       PgUp - пред.стр.         Esc - выход"),
            std::string::npos);
  EXPECT_NE(ran.out.find("Задача 1\nLine 1\n"), std::string::npos);
  EXPECT_NE(ran.out.find("Line 20\nLine 21\nLine 22\n"), std::string::npos);
  // The text screen is 80 × 25 cells of 8 × 16 pixels.
  const auto page1 = Shot("page1");
  ASSERT_FALSE(page1.empty());
  EXPECT_EQ(page1.width, 640);
  EXPECT_TRUE(Shot("page2") != page1);
}

TEST_P(StudentTextRun, WaitsForTheMaterialAndLeavesWithEsc) {
  const auto ran = Viewer("wait 4 Esc", GetParam());
  ASSERT_EQ(ran.exit_code, 0) << ran.err;
  EXPECT_EQ(Count(ran.out, kCopying + kWaiting), 2) << ran.out;
  EXPECT_FALSE(fs::exists(dir() / "v0.dan"));
}

// The text screen marks the earlier material as old in the row above the
// key box, and the new material replaces it when a later copy brings it.
TEST_P(StudentTextRun, ShowsTheEarlierMaterialMarkedOldUntilTheNewComes) {
  put("v0.dan", kEarlier);
  teacher_sends_between_copies();
  put("send3", Material(5));
  const auto ran = Viewer("wait 1 PgDn shot old wait 7 shot new Esc", GetParam());
  ASSERT_EQ(ran.exit_code, 0) << ran.err;
  EXPECT_EQ(get("calls"), "3\n");
  EXPECT_EQ(get("v0.dan"), Material(5));
  const std::string old_line = "Это прежний материал: учитель ещё не прислал новый";
  // Drawn with the page, and again with the page that PgDn shows.
  EXPECT_EQ(Count(ran.out, "the material of an earlier lesson\n"), 2) << ran.out;
  EXPECT_EQ(Count(ran.out, old_line), 2) << ran.out;
  const auto new_page = ran.out.find("Line 1\nLine 2\nLine 3\nLine 4\nLine 5\n");
  ASSERT_NE(new_page, std::string::npos) << ran.out;
  EXPECT_EQ(ran.out.find(old_line, new_page), std::string::npos);
  EXPECT_TRUE(Shot("new") != Shot("old"));
  const auto old = Shot("old");
  // The line stands in row 22 in light red.
  bool light_red = false;
  for (int x = 0; x < old.width; ++x)
    for (int y = 16 * 21; y < 16 * 22; ++y) light_red |= Pixel(old, x, y) == kLightRed;
  EXPECT_TRUE(light_red);
}

// A line of 80 characters or more fills its row, and the next line takes
// the next row: the page's 21 lines stand in rows 1-21, none scrolled
// away, and row 22 stays empty.
TEST_P(StudentTextRun, ALineFillingItsRowTakesOneRow) {
  put(kTeacherFile, LongLines(25));
  const auto ran = Viewer("shot text_long_lines Esc", GetParam());
  ASSERT_EQ(ran.exit_code, 0) << ran.err;
  const auto page = Shot("text_long_lines");
  ASSERT_EQ(page.height, 400);
  // Every line starts with a full block; a row is 16 pixels high.
  for (int row = 0; row < 21; ++row) EXPECT_EQ(Pixel(page, 4, 16 * row + 8), kWhite) << row;
  EXPECT_EQ(Pixel(page, 4, 16 * 21 + 8), kBlack);
  ExpectLooksAsBefore("text_long_lines");
}

}  // namespace
