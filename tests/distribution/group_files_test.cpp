// The two files of a student group: lines of the group file into
// students and back, and the difficulty file into the problems' levels.

#include "toolkit/distribution/group_files.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/cp866.h"
#include "support/temp_dir.h"

namespace {
using namespace rtl::literals;
using tiva::FileRead;

// A name filled up with blanks to the group file's 20 columns.
std::string Name20(std::string_view name) {
  // The resize counts bytes, so the name has to be in code page 866, one byte a letter, for 20
  // bytes to be 20 columns. A longer name would be cut to 20.
  std::string padded(name);
  padded.resize(20, ' ');
  return padded;
}

// One line of the group file and what reading it should give. The last three fields count only
// when read is true; refused lines leave them as fillers that the test does not compare.
struct LineCase {
  const char* what;
  std::string line;
  bool read;
  std::string Fio;
  int Sloj;
  std::string PC_Scooler;
};

// The name is taken by width and not by a separator: the first 20 characters, blanks included. The
// level is the next number, and whatever follows it is kept untouched as the computer's text.
TEST(GroupFileLine, ReadsNameLevelAndComputer) {
  const std::string ivanov = Name20("Иванов И.И."_cp);
  const std::string twenty("Александрова-Петрова"_cp);  // exactly 20 characters
  // Guards the cases below: in UTF-8 the same name would take 39 bytes, and the level would no
  // longer start right after column 20.
  ASSERT_EQ(twenty.size(), 20u);
  const LineCase cases[] = {
      {"the usual line", ivanov + " 3 05", true, ivanov, 3, " 05"},
      {"blanks before the level", ivanov + "      1 00", true, ivanov, 1, " 00"},
      {"a 20-character name right before its level", twenty + "2 11", true, twenty, 2, " 11"},
      {"the computer is the rest, blanks included", ivanov + " 4   07  ", true, ivanov, 4,
       "   07  "},
      {"no computer", ivanov + " 5", true, ivanov, 5, ""},
      {"three blanks for no computer", ivanov + " 5   ", true, ivanov, 5, "   "},
      {"a tab ends the level", ivanov + " 2\t07", true, ivanov, 2, "\t07"},
      {"a negative level", ivanov + " -3 01", true, ivanov, -3, " 01"},
      {"the level is a word", ivanov + " x 01", false, "", 0, ""},
      {"the level runs into letters", ivanov + " 3x 01", false, "", 0, ""},
      {"a level beyond 16 bits", ivanov + " 40000 01", false, "", 0, ""},
      {"a short name not filled up", std::string("Иванов 3 05"_cp), false, "", 0, ""},
      {"blanks only", std::string(25, ' '), false, "", 0, ""},
  };
  for (const LineCase& c : cases) {
    // A new student for each case, so that nothing read from an earlier line can make a later one
    // pass.
    tiva::Scool_Ch student;
    ASSERT_EQ(tiva::ReadStudentLine(c.line, student), c.read) << c.what;
    if (!c.read) continue;
    EXPECT_EQ(student.Fio.str(), c.Fio) << c.what;
    EXPECT_EQ(student.Sloj, c.Sloj) << c.what;
    EXPECT_EQ(student.PC_Scooler.str(), c.PC_Scooler) << c.what;
  }
}

// A computer's text gives one of three kinds. Nothing at all or exactly three blanks means no
// computer, while one or two blanks are bad. Otherwise the whole text must be one number within 16
// bits, with blanks or tabs around it: " 05 " gives 5, but " 0 5" and " 99999" are bad. The number
// is 0 for both kinds without one, so callers must look at the kind first.
TEST(GroupFileLine, TheComputerIsTheNumberBetweenBlanks) {
  using Kind = tiva::StudentComputer::Kind;
  const struct {
    const char* text;
    Kind kind;
    int number;
  } cases[] = {
      {" 05", Kind::kNumber, 5},  {" 05 ", Kind::kNumber, 5}, {"  11", Kind::kNumber, 11},
      {"\t07", Kind::kNumber, 7}, {" -1", Kind::kNumber, -1}, {"", Kind::kNone, 0},
      {"   ", Kind::kNone, 0},    {" ", Kind::kBad, 0},       {"  ", Kind::kBad, 0},
      {" ab", Kind::kBad, 0},     {" 0 5", Kind::kBad, 0},    {" ;5", Kind::kBad, 0},
      {" 99999", Kind::kBad, 0},
  };
  for (const auto& c : cases) {
    const tiva::StudentComputer computer = tiva::ComputerOfStudent(c.text);
    EXPECT_EQ(computer.kind, c.kind) << '"' << c.text << '"';
    EXPECT_EQ(computer.number, c.number) << '"' << c.text << '"';
  }
}

class GroupFiles : public kit_test::TempDir {};

// The number goes into the name as it is, without padding or a range check: -4 gives "a-4.sl".
TEST_F(GroupFiles, FileNamesCarryTheGroupNumber) {
  EXPECT_EQ(tiva::GroupFileName(12, ".dif"), "a12.dif");
  EXPECT_EQ(tiva::GroupFileName(12, ".sl"), "a12.sl");
  EXPECT_EQ(tiva::GroupFileName(0, ".dif"), "a0.dif");
  EXPECT_EQ(tiva::GroupFileName(-4, ".sl"), "a-4.sl");
}

TEST_F(GroupFiles, ReadsEveryStudentAndSkipsEmptyLines) {
  const std::string a = Name20("Антонов"_cp), b = Name20("Борисов"_cp);
  put("a1.dif", a + " 1 00\r\n\r\n" + b + " 2 01\r\n\r\n");
  const tiva::GroupFile group = tiva::ReadGroupFile("a1.dif");
  ASSERT_EQ(group.status, FileRead::kRead);
  ASSERT_EQ(group.students.size(), 2u);
  EXPECT_EQ(group.students[0].Fio.str(), a);
  EXPECT_EQ(group.students[1].Sloj, 2);
  // The blank between level and computer belongs to the computer's text, which is what lets a line
  // be written back as it was.
  EXPECT_EQ(group.students[1].PC_Scooler.str(), " 01");
}

TEST_F(GroupFiles, EmptyAndMissingAndBadFiles) {
  // An empty file is a group without students and reads well; only a file that is not there counts
  // as missing.
  put("a1.dif", "");
  const auto empty = tiva::ReadGroupFile("a1.dif");
  EXPECT_EQ(empty.status, FileRead::kRead);
  EXPECT_TRUE(empty.students.empty());

  EXPECT_EQ(tiva::ReadGroupFile("a2.dif").status, FileRead::kMissing);

  // The second line has a word for its level, which makes the whole file bad. Lines are counted
  // from 1, so the line reported is 2.
  put("a3.dif", Name20("Антонов"_cp) + " 1 00\r\n" + Name20("Борисов"_cp) + " два 01\r\n");
  const auto bad = tiva::ReadGroupFile("a3.dif");
  EXPECT_EQ(bad.status, FileRead::kBad);
  EXPECT_EQ(bad.bad_line, 2);
  EXPECT_EQ(tiva::BadLevelMessage("a3.dif", bad.bad_line), "a3.dif, стр.2: неверный уровень"_cp);

  // A computer that is no number leaves the file readable, for the table
  // to mend, and names its line.
  put("a4.dif", Name20("Антонов"_cp) + " 1 00\r\n" + Name20("Борисов"_cp) + " 2 0x\r\n" +
                    Name20("Васильев"_cp) + " 2 ab\r\n");
  const auto bad_computer = tiva::ReadGroupFile("a4.dif");
  EXPECT_EQ(bad_computer.status, FileRead::kRead);
  EXPECT_EQ(bad_computer.students.size(), 3u);
  EXPECT_EQ(bad_computer.bad_computer_line, 2);
  EXPECT_EQ(tiva::BadComputerMessage("a4.dif", 2), "a4.dif, стр.2: неверная ПЭВМ"_cp);
  // 0 stands for no such line; the file read here is the empty one from above.
  EXPECT_EQ(tiva::ReadGroupFile("a1.dif").bad_computer_line, 0);
}

TEST_F(GroupFiles, LinesWrittenReadBackUnchanged) {
  const std::string twenty("Александрова-Петрова"_cp);
  // The two lines cover the edges of the layout: a name with no padding, and a two-digit level
  // followed by the three blanks that mean no computer.
  const std::string original = twenty + " 3 05\r\n" + Name20("Борисов"_cp) + " 12   \r\n";
  put("a1.dif", original);
  const auto group = tiva::ReadGroupFile("a1.dif");
  ASSERT_EQ(group.status, FileRead::kRead);
  ASSERT_EQ(tiva::WriteGroupFile("a1.dif", group.students), 0);
  EXPECT_EQ(get("a1.dif"), original);

  // A line laid out with more blanks comes back with one.
  put("a2.dif", Name20("Антонов"_cp) + "      1 00\r\n");
  const auto spaced = tiva::ReadGroupFile("a2.dif");
  ASSERT_EQ(tiva::WriteGroupFile("a2.dif", spaced.students), 0);
  EXPECT_EQ(get("a2.dif"), Name20("Антонов"_cp) + " 1 00\r\n");

  // A group without students still writes a file, an empty one.
  ASSERT_EQ(tiva::WriteGroupFile("a3.dif", {}), 0);
  EXPECT_EQ(get("a3.dif"), "");
}

// A line is read up to its 255th character and the rest skipped, however
// long it is: a megabyte of junk after a student does not reach the next.
TEST_F(GroupFiles, LinesAreReadUpTo255Characters) {
  const std::string a = Name20("Антонов"_cp), b = Name20("Борисов"_cp);
  put("a1.dif", a + " 1 00" + std::string(60000, ' ') + "junk\r\n" + b + " 2 01\r\n");
  const auto group = tiva::ReadGroupFile("a1.dif");
  ASSERT_EQ(group.status, FileRead::kRead);
  ASSERT_EQ(group.students.size(), 2u);
  // The name, " 1" and " 00" take 25 characters, so 230 of the blanks fit before the limit of 255.
  // The junk lies beyond it and so does not make the computer bad.
  EXPECT_EQ(group.students[0].PC_Scooler.str(), " 00" + std::string(255 - 25, ' '));
  EXPECT_EQ(group.students[1].Fio.str(), b);
  EXPECT_EQ(group.bad_computer_line, 0);

  put("a1.sl", "1 2\r\n" + std::string(60000, '7') + "\r\n3\r\n");
  const auto levels = tiva::ReadDifficultyFile("a1.sl");
  EXPECT_EQ(levels.status, FileRead::kBad);
  EXPECT_EQ(levels.bad_line, 2);
}

// A group file saved in UTF-8 holds the same students, and the student
// table writes it back in UTF-8, byte for byte as it came when unchanged.
TEST_F(GroupFiles, AUtf8GroupFileIsReadAndWrittenBackInUtf8) {
  // The names are padded before the conversion, since the 20 columns are characters; in UTF-8 they
  // take more bytes.
  const std::string utf8 = rtl::to_utf8(Name20("Ёлкина Ю.Ю."_cp)) + " 3 05\r\n" +
                           rtl::to_utf8(Name20("Жуков Щ."_cp)) + " 1 11\r\n";
  // Once without and once with a byte order mark. The comparison at the end is with the whole
  // file, so the mark has to survive the round trip too.
  for (const std::string& file : {utf8, "\xEF\xBB\xBF" + utf8}) {
    put("a1.dif", file);
    const auto group = tiva::ReadGroupFile("a1.dif");
    ASSERT_EQ(group.status, FileRead::kRead);
    ASSERT_EQ(group.students.size(), 2u);
    EXPECT_EQ(group.students[0].Fio.str(), Name20("Ёлкина Ю.Ю."_cp));
    EXPECT_EQ(group.students[1].PC_Scooler.str(), " 11");
    // The encoding found on reading has to be handed back here, as the students' names are held in
    // code page 866 either way.
    ASSERT_EQ(tiva::WriteGroupFile("a1.dif", group.students, group.encoding), 0);
    EXPECT_EQ(get("a1.dif"), file);
  }
  put("a1.dif", rtl::to_cp866(utf8));
  const auto in_cp866 = tiva::ReadGroupFile("a1.dif");
  ASSERT_EQ(in_cp866.status, FileRead::kRead) << rtl::to_utf8(in_cp866.refused);
  EXPECT_EQ(in_cp866.encoding, dos::TextEncoding::kCp866);
  ASSERT_EQ(tiva::WriteGroupFile("a1.dif", in_cp866.students, in_cp866.encoding), 0);
  EXPECT_EQ(get("a1.dif"), rtl::to_cp866(utf8));
}

TEST_F(GroupFiles, AUtf8LetterOutsideCodePage866IsReportedWithItsLine) {
  // The first line converts without trouble, so the refusal must come from the accented letters of
  // the second and carry its number.
  put("a1.dif", rtl::to_utf8(Name20("Иванов И.И."_cp)) + " 3 05\r\nJosé Núñez            2 01\r\n");
  const auto group = tiva::ReadGroupFile("a1.dif");
  EXPECT_EQ(group.status, FileRead::kRefused);
  EXPECT_EQ(group.refused, "a1.dif, стр.2: буква не из кодовой страницы 866"_cp);
}

TEST_F(GroupFiles, AGroupFileThatCannotBeWrittenLeavesNothing) {
  // The directory does not exist: the write must return an error, not 0, and must not create the
  // directory.
  EXPECT_NE(tiva::WriteGroupFile("NOWHERE\\a1.dif", {}), 0);
  EXPECT_FALSE(std::filesystem::exists(dir() / "NOWHERE"));
}

// One difficulty file and its outcome. The levels are compared only when the file reads well, the
// bad line only when it does not.
struct LevelsCase {
  const char* what;
  std::string text;
  FileRead status;
  std::vector<int> levels;
  int bad_line = 0;
};

TEST_F(GroupFiles, DifficultyFileGivesTheProblemsLevelsInOrder) {
  std::string thirty;
  // Levels run 2, 3, 4, 5, 1 and round again. Each is a single digit, so a line is 3 bytes and the
  // first 24 lines are the 24 * 3 bytes cut off in a case below.
  for (int k = 1; k <= 30; ++k) thirty += std::to_string(k % 5 + 1) + "\r\n";
  std::vector<int> first24;
  for (int k = 1; k <= 24; ++k) first24.push_back(k % 5 + 1);
  // In the last case "1", 253 blanks and "2" fill the 255 characters exactly. The "x" after them
  // is skipped instead of making the file bad, and reading goes on with the 3 on the next line.
  const LevelsCase cases[] = {
      {"one a line, no line end at the end", "1\r\n2\r\n3", FileRead::kRead, {1, 2, 3}},
      {"a line end after the last number is no level", "1\r\n2\r\n", FileRead::kRead, {1, 2}},
      {"blanks and empty lines separate too",
       " 1  2\r\n\r\n\t3 4 \r\n",
       FileRead::kRead,
       {1, 2, 3, 4}},
      {"at most 24 numbers are read", thirty, FileRead::kRead, first24},
      {"what follows the 24th number is not read", thirty.substr(0, 24 * 3) + "x\r\n",
       FileRead::kRead, first24},
      {"an empty file", "", FileRead::kRead, {}},
      {"a word", "1\r\n2\r\nx\r\n", FileRead::kBad, {}, 3},
      {"a number beyond 16 bits", "1 70000\r\n", FileRead::kBad, {}, 1},
      {"a line counts up to its 255th character",
       "1" + std::string(253, ' ') + "2 x\r\n3",
       FileRead::kRead,
       {1, 2, 3}},
  };
  for (const LevelsCase& c : cases) {
    put("a1.sl", c.text);
    const tiva::DifficultyFile read = tiva::ReadDifficultyFile("a1.sl");
    EXPECT_EQ(read.status, c.status) << c.what;
    if (c.status == FileRead::kRead)
      EXPECT_EQ(std::vector<int>(read.levels.begin(), read.levels.end()), c.levels) << c.what;
    else
      EXPECT_EQ(read.bad_line, c.bad_line) << c.what;
  }
  EXPECT_EQ(tiva::ReadDifficultyFile("a2.sl").status, FileRead::kMissing);
}

}  // namespace
