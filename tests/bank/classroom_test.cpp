// The demo classroom as scripts/classroom.sh lays it out: DOS text files in
// code page 866, settings whose paths exist as the console upper-cases
// them, help pages for every screen, a group its console can read, and a
// refresh that keeps what the console has sent.

#include <gtest/gtest.h>

#include <set>

#include "core/cp866.h"
#include "core/strings.h"
#include "test_files.h"
#include "text_lines.h"

namespace {

namespace fs = std::filesystem;
using namespace rtl::literals;
using bank::split_dos_lines;
using bank_test::read_file;

// The script runs once for the whole suite and the tests share its directory. A test that changes
// a file there must leave the classroom usable for the others, whatever their order.
class Classroom : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    room_ = bank_test::fresh_directory("classroom");
    // The single quotes keep paths with blanks whole in the shell. The bank directory goes to the
    // script through its environment, the classroom directory as its argument.
    const auto result =
        bank_test::run("KIT_BANK_DIR='" + std::string(KIT_BANK_DIR) + "' '" + KIT_SOURCE_DIR +
                       "/scripts/classroom.sh' '" + room_.string() + "'");
    ASSERT_EQ(result.exit_code, 0) << result.output;
  }
  // A DOS text file of the classroom: every line ends with CR LF.
  static std::vector<std::string> dos_lines(const std::string& name) {
    const std::string content = read_file(room_ / name);
    EXPECT_TRUE(content.ends_with("\r\n")) << name;
    // A bare LF or a stray CR makes the two counts differ.
    EXPECT_EQ(std::count(content.begin(), content.end(), '\n'),
              std::count(content.begin(), content.end(), '\r'))
        << name;
    return split_dos_lines(content);
  }
  // The value of a setting, upper-cased as the console reads it.
  static std::string setting(const std::string& key) {
    // The "=" is part of the comparison, so a key does not match a longer one that begins the same
    // way. A missing key gives an empty string. Only Latin letters change case, so a Cyrillic
    // value comes back as written.
    for (const std::string& line : dos_lines("tiva.cfg"))
      if (line.starts_with(key + "=")) return rtl::UpCaseLatin(line.substr(key.size() + 1));
    return "";
  }
  // Throws if the setting is missing or does not begin with a number, which fails the calling
  // test.
  static int computers() { return std::stoi(setting("USERKOL")); }
  static inline fs::path room_;
};

// The bank files must arrive byte for byte as built, without another conversion of the text.
TEST_F(Classroom, HasTheBuiltBank) {
  for (int t = 1; t <= 9; ++t)
    for (const char* ext : {".kat", ".naz", ".txt"}) {
      const std::string name = "a" + std::to_string(t) + ext;
      EXPECT_EQ(read_file(room_ / name), read_file(fs::path(KIT_BANK_DIR) / name)) << name;
    }
}

TEST_F(Classroom, SettingsNameExistingComputerDirectoriesOnDriveF) {
  EXPECT_EQ(setting("SUBJECT"), "Информатика"_cp);
  EXPECT_FALSE(setting("AUTHOR").empty());
  const std::string path = setting("PATH");
  ASSERT_TRUE(path.starts_with("F:\\")) << path;
  // For a path such as F:\CLASS\PC01, 13 characters long, this takes 8 characters from position 3
  // and leaves CLASS\PC.
  const std::string stem = path.substr(3, path.size() - 5);  // without "F:\" and the number
  ASSERT_GT(computers(), 0);
  for (int n = 0; n < computers(); ++n) {
    const std::string number = (n < 10 ? "0" : "") + std::to_string(n);
    std::string host = stem + number;
    // The DOS path becomes a path under the classroom directory. On a file system that tells cases
    // apart, this passes only if the directories were created in upper case.
    std::replace(host.begin(), host.end(), '\\', '/');
    EXPECT_TRUE(fs::is_directory(room_ / host)) << host;
    const std::string student = "students/pc" + number + "/tiva_usr.cfg";
    EXPECT_EQ(read_file(room_ / student), "PATH=F:\\" + stem + number + "\r\n") << student;
  }
}

TEST_F(Classroom, TopicListHoldsTheNineTopics) {
  const std::vector<std::string_view> captions = {
      "Линейные алгоритмы"_cp, "Разветвляющиеся алгоритмы"_cp, "Циклы с параметром"_cp,
      "Цикл с условием"_cp,    "Одномерные массивы"_cp,        "Двумерные массивы"_cp,
      "Инженерные задачи"_cp,  "Экономические задачи"_cp,      "Обучающие программы"_cp};
  EXPECT_EQ(dos_lines("tema.lst"), std::vector<std::string>(captions.begin(), captions.end()));
}

TEST_F(Classroom, HelpHasTenLinesForEveryScreen) {
  const std::set<int> screens = {0, 1, 2, 3, 4, 5, 6, 7, 8, 12, 13, 15, 16, 17, 18, 19};
  const auto lines = dos_lines("tiva.hlp");
  ASSERT_EQ(lines.size(), 200u);
  // The text is in a one-byte code page, so the size in bytes is the width in characters.
  for (std::size_t i = 0; i < lines.size(); ++i)
    EXPECT_LE(lines[i].size(), 40u) << "line " << i + 1;
  for (int k = 0; k < 20; ++k) {
    int filled = 0;
    for (int i = 0; i < 10; ++i) filled += lines[10 * k + i].empty() ? 0 : 1;
    if (screens.count(k))
      EXPECT_GE(filled, 6) << "screen " << k;
    else
      EXPECT_EQ(filled, 0) << "screen " << k;
  }
}

TEST_F(Classroom, GroupSitsAtTheClassroomsComputersWithLevelsOneToFive) {
  std::set<int> seats, levels;
  const auto lines = dos_lines("a1.dif");
  ASSERT_FALSE(lines.empty());
  // The columns are fixed: the name in 0 to 19, the level in 21, the computer in 23 and 24. The
  // length is asserted first because the fixed positions below rely on it.
  for (const std::string& line : lines) {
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
  // Read directly and not through dos_lines, which expects a line end after the last line.
  const std::string difficulty = read_file(room_ / "a1.sl");
  EXPECT_FALSE(difficulty.ends_with("\n")) << "a line end after the last level reads as a 25th";
  const auto problem_levels = split_dos_lines(difficulty);
  ASSERT_EQ(problem_levels.size(), 24u);
  std::set<int> offered;
  for (const std::string& level : problem_levels) offered.insert(std::stoi(level));
  EXPECT_EQ(offered, (std::set<int>{1, 2, 3, 4, 5}));
  // A level given to a student but to no problem would leave that student without work. The sets
  // are sorted, as std::includes requires.
  EXPECT_TRUE(std::includes(offered.begin(), offered.end(), levels.begin(), levels.end()));
}

TEST_F(Classroom, RefreshKeepsTheMaterialSent) {
  bank_test::write_file(room_ / "CLASS/PC01/v0.dan", "sent\r\n");
  // The settings are spoiled on purpose: the refresh must write this file anew while leaving the
  // sent one alone.
  bank_test::write_file(room_ / "tiva.cfg", "changed\r\n");
  const auto again =
      bank_test::run("KIT_BANK_DIR='" + std::string(KIT_BANK_DIR) + "' '" + KIT_SOURCE_DIR +
                     "/scripts/classroom.sh' '" + room_.string() + "'");
  ASSERT_EQ(again.exit_code, 0) << again.output;
  EXPECT_EQ(read_file(room_ / "CLASS/PC01/v0.dan"), "sent\r\n");
  // With the spoiled file still in place there would be no USERKOL, and computers() would throw.
  EXPECT_EQ(setting("USERKOL"), std::to_string(computers()));
  EXPECT_NE(setting("SUBJECT"), "");
}

}  // namespace
