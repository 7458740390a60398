// The demo classroom as scripts/classroom.sh lays it out for ./run: DOS
// text files in code page 866, settings whose paths exist as the console
// upper-cases them, help pages for every screen, a group its console can
// read, and a refresh that keeps what was changed and what was sent.

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "classroom_tool.h"
#include "core/cp866.h"
#include "core/strings.h"
#include "support/scratch_dir.h"

namespace {

using namespace classroom_test;
using namespace rtl::literals;

kit_test::Ran LayOutDemo(const fs::path& room) {
  kit_test::RunOptions options;
  options.env = {{"KIT_BIN_DIR", KIT_BIN_DIR}};
  return kit_test::RunProgram(
      "/bin/bash", {std::string(KIT_SOURCE_DIR) + "/scripts/classroom.sh", room.string()}, options);
}

// The lines of a DOS text, each checked to end with CR LF.
std::vector<std::string> DosLines(const std::string& content) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = content.find("\r\n", start)) != std::string::npos; start = end + 2)
    lines.push_back(content.substr(start, end - start));
  EXPECT_EQ(start, content.size()) << "a line without CR LF";
  EXPECT_EQ(std::count(content.begin(), content.end(), '\n'),
            std::count(content.begin(), content.end(), '\r'));
  return lines;
}

class DemoClassroom : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    scratch_ = new kit_test::ScratchDir;
    room_ = scratch_->path() / "classroom";
    const auto ran = LayOutDemo(room_);
    ASSERT_EQ(ran.exit_code, 0) << ran.err;
    EXPECT_EQ(ran.out, "");
  }
  static void TearDownTestSuite() { delete scratch_; }
  static std::vector<std::string> lines(const std::string& name) {
    return DosLines(Read(room_ / name));
  }
  // The value of a setting, upper-cased as the console reads it.
  static std::string setting(const std::string& key) {
    for (const std::string& line : lines("tiva.cfg"))
      if (line.starts_with(key + "=")) return rtl::UpCaseLatin(line.substr(key.size() + 1));
    return "";
  }
  static int computers() { return std::stoi(setting("USERKOL")); }
  static inline kit_test::ScratchDir* scratch_;
  static inline fs::path room_;
};

TEST_F(DemoClassroom, HasTheBuiltBankWithItsLevels) {
  for (int t = 1; t <= 9; ++t) {
    const std::string topic = "a" + std::to_string(t);
    for (const std::string& name :
         {topic + ".kat", topic + ".naz", topic + ".txt", "levels/" + topic + ".sl"})
      EXPECT_EQ(Read(room_ / name), Read(fs::path(KIT_BANK_DIR) / name)) << name;
  }
}

// The console on drive F: sends into CLASS\PCnn; each student's drive F:
// is the share CLASS, where its own folder is F:\PCnn.
TEST_F(DemoClassroom, SettingsNameExistingComputerFoldersOnDriveF) {
  EXPECT_EQ(setting("SUBJECT"), "Информатика"_cp);
  EXPECT_FALSE(setting("AUTHOR").empty());
  EXPECT_EQ(setting("PATH"), "F:\\CLASS\\PC00");
  ASSERT_EQ(computers(), 12);
  for (int n = 0; n < computers(); ++n) {
    const std::string number = (n < 10 ? "0" : "") + std::to_string(n);
    EXPECT_TRUE(fs::is_directory(room_ / "CLASS" / ("PC" + number))) << number;
    const std::string student = "students/pc" + number + "/tiva_usr.cfg";
    EXPECT_EQ(Read(room_ / student), "PATH=F:\\PC" + number + "\r\n") << student;
  }
}

TEST_F(DemoClassroom, TopicListHoldsTheNineTopics) {
  const std::vector<std::string_view> captions = {
      "Линейные алгоритмы"_cp, "Разветвляющиеся алгоритмы"_cp, "Циклы с параметром"_cp,
      "Цикл с условием"_cp,    "Одномерные массивы"_cp,        "Двумерные массивы"_cp,
      "Инженерные задачи"_cp,  "Экономические задачи"_cp,      "Обучающие программы"_cp};
  EXPECT_EQ(lines("tema.lst"), std::vector<std::string>(captions.begin(), captions.end()));
}

TEST_F(DemoClassroom, HelpHasTenLinesForEveryScreen) {
  const std::set<int> screens = {0, 1, 2, 3, 4, 5, 6, 7, 8, 12, 13, 15, 16, 17, 18, 19};
  const auto help = lines("tiva.hlp");
  ASSERT_EQ(help.size(), 200u);
  for (std::size_t i = 0; i < help.size(); ++i) EXPECT_LE(help[i].size(), 40u) << "line " << i + 1;
  for (int k = 0; k < 20; ++k) {
    int filled = 0;
    for (int i = 0; i < 10; ++i) filled += help[10 * k + i].empty() ? 0 : 1;
    if (screens.count(k))
      EXPECT_GE(filled, 6) << "screen " << k;
    else
      EXPECT_EQ(filled, 0) << "screen " << k;
  }
}

TEST_F(DemoClassroom, GroupSitsAtTheClassroomsComputersWithLevelsOneToFive) {
  std::set<int> seats, levels;
  const auto group = lines("a1.dif");
  ASSERT_FALSE(group.empty());
  for (const std::string& line : group) {
    ASSERT_EQ(line.size(), 25u) << rtl::to_utf8(line);  // name, blank, level, blank, two digits
    EXPECT_NE(line.substr(0, 20).find_first_not_of(' '), std::string::npos);
    EXPECT_EQ(line[20], ' ');
    const int level = line[21] - '0';
    EXPECT_TRUE(level >= 1 && level <= 5) << rtl::to_utf8(line);
    levels.insert(level);
    EXPECT_EQ(line[22], ' ');
    const int seat = std::stoi(line.substr(23));
    EXPECT_LT(seat, computers());
    EXPECT_TRUE(seats.insert(seat).second) << "two students at computer " << seat;
  }
  const std::string difficulty = Read(room_ / "a1.sl");
  EXPECT_FALSE(difficulty.ends_with("\n")) << "a line end after the last level reads as a 25th";
  const auto problem_levels = DosLines(difficulty + "\r\n");
  ASSERT_EQ(problem_levels.size(), 24u);
  std::set<int> offered;
  for (const std::string& level : problem_levels) offered.insert(std::stoi(level));
  EXPECT_EQ(offered, (std::set<int>{1, 2, 3, 4, 5}));
  EXPECT_TRUE(std::includes(offered.begin(), offered.end(), levels.begin(), levels.end()));
}

TEST_F(DemoClassroom, HasEverySamplesDemoInputs) {
  EXPECT_EQ(Read(room_ / "samples/fleet_count/pole.txt"),
            Read(fs::path(KIT_SOURCE_DIR) / "samples/fleet_count/demo/pole.txt"));
  EXPECT_FALSE(Read(room_ / "samples/quiz/Test.tst").empty());
  EXPECT_TRUE(fs::is_directory(room_ / "samples/knight_route"));
}

// A second ./run: the group, the settings, a student's settings and the
// topics the teacher edited stay, and so does what was sent and what a
// sample wrote; a kit file removed comes back, and the samples' demo inputs
// are the kit's again.
TEST(DemoClassroomAgain, KeepsWhatWasChangedAndSent) {
  kit_test::ScratchDir scratch;
  const fs::path room = scratch.path() / "classroom";
  ASSERT_EQ(LayOutDemo(room).exit_code, 0);
  const std::string help = Read(room / "tiva.hlp");
  Write(room / "a1.dif", Dos("Петров Пётр          2 01\n"));
  Write(room / "tiva.cfg", Dos("USERKOL=2\nSUBJECT=Физика\nPATH=F:\\CLASS\\PC00\n"));
  Write(room / "tema.lst", Dos("Моя тема\n"));
  Write(room / "CLASS/PC01/v0.dan", "sent\r\n");
  Write(room / "students/pc01/v0.dan", "fetched\r\n");
  Write(room / "students/pc01/tiva_usr.cfg", "PATH=F:\\PC05\r\n");
  Write(room / "samples/fleet_count/pole.txt", "changed");
  Write(room / "samples/factorial_power/avtor.out", "written");
  fs::remove(room / "tiva.hlp");

  const auto again = LayOutDemo(room);
  ASSERT_EQ(again.exit_code, 0) << again.err;
  EXPECT_EQ(Read(room / "a1.dif"), Dos("Петров Пётр          2 01\n"));
  EXPECT_EQ(Read(room / "tiva.cfg"), Dos("USERKOL=2\nSUBJECT=Физика\nPATH=F:\\CLASS\\PC00\n"));
  EXPECT_EQ(Read(room / "tema.lst"), Dos("Моя тема\n"));
  EXPECT_EQ(Read(room / "CLASS/PC01/v0.dan"), "sent\r\n");
  EXPECT_EQ(Read(room / "students/pc01/v0.dan"), "fetched\r\n");
  EXPECT_EQ(Read(room / "students/pc01/tiva_usr.cfg"), "PATH=F:\\PC05\r\n");
  EXPECT_EQ(Read(room / "samples/factorial_power/avtor.out"), "written");
  EXPECT_EQ(Read(room / "tiva.hlp"), help);
  EXPECT_EQ(Read(room / "samples/fleet_count/pole.txt"),
            Read(fs::path(KIT_SOURCE_DIR) / "samples/fleet_count/demo/pole.txt"));
}

// The number of computers as the teacher may write it, which the console
// reads too: the key in small letters, blanks around the "="; a tiva.cfg
// that names none gets the demo's again.
TEST(DemoClassroomAgain, TakesTheComputersAsTheConsoleReadsThem) {
  kit_test::ScratchDir scratch;
  const fs::path room = scratch.path() / "classroom";
  ASSERT_EQ(LayOutDemo(room).exit_code, 0);
  // The demo has computers 00 to 11; each number adds the next.
  for (const auto& [written, last] :
       {std::pair{"userkol=13", "12"}, {"UserKol = 14", "13"}, {"REM none", "11"}}) {
    Write(room / "tiva.cfg", Dos(std::string(written) + "\nPATH=F:\\CLASS\\PC00\n"));
    const auto again = LayOutDemo(room);
    ASSERT_EQ(again.exit_code, 0) << written << "\n" << again.err;
    EXPECT_TRUE(fs::is_directory(room / "CLASS" / ("PC" + std::string(last)))) << written;
    EXPECT_TRUE(fs::exists(room / "students" / ("pc" + std::string(last)) / "tiva_usr.cfg"))
        << written;
  }
}

}  // namespace
