// The material file against a small hand-made bank, byte for byte.

#include "toolkit/material/material_assembly.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/cp866.h"
#include "support/temp_dir.h"

namespace {
using namespace rtl::literals;
using tiva::Assembly;

// Twenty characters over the 80 at which kProblem3Full expects a text line to be cut.
const std::string k100(100, 'x');
// "Name " and 85 letters make 90 characters. The expected title keeps the first 80 of the name,
// not counting the "3." before it: "Name " and 75 letters.
const std::string k90Name = "Name " + std::string(85, 'n');

// Topic 3: three problems. Problem 1 uses text lines 1..9, problem 2 lines
// 10..16, problem 3 lines 17..21 with an empty statement (s2 = s1), an
// empty first program (s5 = s4) and a 100-character method line. The
// catalogue has no lines for problems 4..24.
const std::string kCatalogue =
    "1 3 4 5 6 7 8 9\r\n"
    "10 11 12 13 14 15 16 16\r\n"
    "17 17 18 19 19 20 21 21 anything after the eighth number\r\n";
// Row n names problem n. Problems 4 and up have no row, and their title is expected to end at the
// number, as in "5.".
const std::string kNames = "First\r\nSecond\r\n" + k90Name + "\r\n";
const std::string kText =
    "st1a\r\nst1b\r\nme1\r\nal1\r\nba1\r\npa1\r\nin1\r\nre1a\r\nre1b\r\n"
    "st2\r\nme2\r\nal2\r\nba2\r\npa2\r\nin2\r\nre2\r\n" +
    k100 + "\r\nal3\r\npa3\r\nin3\r\nre3\r\n";

// A section heading as the material holds it: 24 spaces, then the title, whose CP866 bytes are
// compared as they are.
std::string H(std::string_view title) {
  return std::string(24, ' ') + std::string(title) + "\r\n";
}
// The three lines that open a problem, the middle one indented by 18 spaces: " ", "1.First", " ".
// The blank ones hold one space each and are not empty.
std::string Title(int j, std::string_view name) {
  return " \r\n" + std::string(18, ' ') + std::to_string(j) + "." + std::string(name) + "\r\n \r\n";
}

const std::string kProblem1Full = Title(1, "First") + "   \r\nst1a\r\nst1b\r\n" +
                                  H("Метод решения"_cp) + "me1\r\n" + H("Алгоритм"_cp) + "al1\r\n" +
                                  H("Бейсик программа"_cp) + "ba1\r\n" + H("Паскаль программа"_cp) +
                                  "pa1\r\n" + H("Исходные данные"_cp) + "in1\r\n" +
                                  H("Результат выполнения"_cp) + "re1a\r\nre1b\r\n";
const std::string kProblem3Full =
    Title(3, k90Name.substr(0, 80)) + "   \r\n" + H("Метод решения"_cp) + k100.substr(0, 80) +
    "\r\n" + H("Алгоритм"_cp) + "al3\r\n" + H("Бейсик программа"_cp) + H("Паскаль программа"_cp) +
    "pa3\r\n" + H("Исходные данные"_cp) + "in3\r\n" + H("Результат выполнения"_cp) + "re3\r\n";

struct Case {
  const char* what;
  std::vector<int> problems;
  std::vector<int> sections;
  // In the cases below 0 and 1 both give headings, while 2 drops them together with the 3-space
  // line.
  int punkt_on;
  std::string expected;
};

class MaterialAssembly : public kit_test::TempDir {
 protected:
  // Runs before each test, so a catalogue or text that one test spoils does not reach the next.
  void SetUp() override {
    TempDir::SetUp();
    put("a3.kat", kCatalogue);
    put("a3.naz", kNames);
    put("a3.txt", kText);
  }
  // Assembles from topic 3, the one that SetUp lays out, and returns the result alone; the caller
  // reads the target itself to see what was written.
  Assembly assemble(const std::vector<int>& problems, const std::vector<int>& sections,
                    int punkt_on, std::string_view target = "v0.dan") {
    tiva::mas z0;
    tiva::mas1 s0;
    // The numbers serve as indexes unshifted: {1, 3} marks z0[1] and z0[3].
    for (int j : problems) z0[j] = 1;
    for (int k : sections) s0[k] = 1;
    return tiva::AssembleMaterial({"3", z0, s0, punkt_on}, target);
  }
  // The names in `folder` of the directory beginning with "~": temporary
  // files of a write, or whatever bears such a name.
  std::vector<std::string> tilde_names(const std::filesystem::path& folder = {}) const {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir() / folder))
      if (const std::string name = entry.path().filename().string(); name[0] == '~')
        names.push_back(name);
    // A directory is listed in no fixed order; sorting lets two listings be compared with ==.
    std::sort(names.begin(), names.end());
    return names;
  }
};

TEST_F(MaterialAssembly, WritesTheChosenPiecesByteForByte) {
  const std::vector<int> all = {1, 2, 3, 4, 5, 6, 7, 8};
  // Sections are numbered 1 names, 2 statement, 3 method, 4 algorithm, 5 Basic, 6 Pascal, 7 input,
  // 8 results. The title is expected whether or not 1 is marked.
  const Case cases[] = {
      {"no problem marked", {}, all, 1, ""},
      {"problems 1 and 3, all sections; problem 2 only read",
       {1, 3},
       all,
       1,
       kProblem1Full + kProblem3Full},
      {"headings also for PunktOn 0", {1}, all, 0, kProblem1Full},
      {"results only, up to and including s8",
       {1, 2},
       {8},
       1,
       Title(1, "First") + H("Результат выполнения"_cp) + "re1a\r\nre1b\r\n" + Title(2, "Second") +
           H("Результат выполнения"_cp) + "re2\r\n"},
      {"PunktOn 2: no 3-space line, no headings",
       {1},
       {2, 3},
       2,
       Title(1, "First") + "st1a\r\nst1b\r\nme1\r\n"},
      {"names section unmarked changes nothing",
       {2},
       {1, 4},
       1,
       Title(2, "Second") + H("Алгоритм"_cp) + "al2\r\n"},
      {"no section: title lines only", {2}, {}, 1, Title(2, "Second")},
      {"empty statement keeps its 3-space line",
       {3},
       {2},
       1,
       Title(3, k90Name.substr(0, 80)) + "   \r\n"},
      {"a problem past the catalogue's end reads zeros", {5}, {2}, 1, Title(5, "") + "   \r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Stops at the first refusal, since v0.dan would still hold the previous case's material and
    // the comparison after it would mislead.
    ASSERT_EQ(assemble(c.problems, c.sections, c.punkt_on), Assembly::kWritten);
    EXPECT_EQ(get("v0.dan"), c.expected);
    EXPECT_TRUE(tilde_names().empty());
  }
}

// A bank open for a send gives every computer's material byte for byte
// as an assembly of its own would, whatever came before: problems in any
// order, the same problem again, and a problem whose text goes on from
// where the problem before it in the material ended (its s1 is 0).
TEST_F(MaterialAssembly, ABankKeptForASendGivesWhatEachAssemblyGives) {
  put("a3.kat", "1 3 4 5 6 7 8 9\r\n0 1 1 2 2 2 2 2\r\n17 17 18 19 19 20 21 21\r\n");
  const std::vector<std::vector<int>> sends = {{3}, {1, 2}, {2}, {1, 2, 3}, {2, 3}, {3}, {1}, {}};
  tiva::mas1 s0;
  for (int k = 1; k <= 8; ++k) s0[k] = 1;
  tiva::MaterialBank bank("3", s0, 1);
  ASSERT_EQ(bank.open(), Assembly::kWritten);
  for (const auto& problems : sends) {
    tiva::mas z0;
    for (int j : problems) z0[j] = 1;
    ASSERT_EQ(assemble(problems, {1, 2, 3, 4, 5, 6, 7, 8}, 1), Assembly::kWritten);
    EXPECT_EQ(bank.material(z0), get("v0.dan")) << problems.size() << " problems";
  }
}

TEST(AssemblyFailure, AFailedWriteNamesWhereItWentAndWhy) {
  const struct {
    Assembly result;
    std::string_view message;
  } cases[] = {
      {Assembly::kNoSpace, "ПЭВМ 03: нет места на диске"_cp},
      {Assembly::kReadOnly, "ПЭВМ 03: диск только для чтения"_cp},
      {Assembly::kWriteFailed, "ПЭВМ 03: ошибка записи на диск"_cp},
      {Assembly::kNoTarget, "Нет каталога для рассылки"_cp},
  };
  for (const auto& c : cases)
    EXPECT_EQ(tiva::AssemblyFailureText(c.result, "ПЭВМ 03"_cp), c.message);
}

TEST_F(MaterialAssembly, WritesIntoADirectoryByItsDosPath) {
  std::filesystem::create_directories(dir() / "class" / "pc03");
  // Drive F: becomes the test's directory. The folders are made in lower case and asked for in
  // upper case, so the path is found only if case is ignored.
  setenv("TIVA_DRIVE_F", dir().c_str(), 1);
  ASSERT_EQ(assemble({2}, {}, 1, "F:\\CLASS\\PC03\\v0.dan"), Assembly::kWritten);
  unsetenv("TIVA_DRIVE_F");
  EXPECT_EQ(get("class/pc03/v0.dan"), Title(2, "Second"));
}

TEST_F(MaterialAssembly, FailureLeavesTheEarlierFileUntouched) {
  struct Failure {
    const char* what;
    // The topic file to take away for this round, or null when the target is what fails.
    const char* removed;
    std::string target;
    Assembly result;
    std::string_view message;
  } failures[] = {
      {"no catalogue", "a3.kat", "v0.dan", Assembly::kNoCatalogue, "Нет каталожного файла"_cp},
      {"no names", "a3.naz", "v0.dan", Assembly::kNoNames, "Нет файла названий"_cp},
      {"no text", "a3.txt", "v0.dan", Assembly::kNoText, "Нет текстового файла"_cp},
      {"no target directory", nullptr, "pc07\\v0.dan", Assembly::kNoTarget,
       "Нет каталога для рассылки"_cp},
      {"target is a directory", nullptr, "pc08", Assembly::kNoTarget,
       "Нет каталога для рассылки"_cp},
  };
  // Makes the last row's target an existing directory; pc07 is never made, so the row before it
  // has no folder to write into.
  std::filesystem::create_directory(dir() / "pc08");
  for (const Failure& f : failures) {
    SCOPED_TRACE(f.what);
    put("v0.dan", "earlier material\r\n");
    // Moved aside instead of deleted, so that it can be put back below and the next round lacks
    // just its own file.
    if (f.removed) std::filesystem::rename(dir() / f.removed, dir() / "aside");
    EXPECT_EQ(assemble({1}, {2}, 1, f.target), f.result);
    EXPECT_EQ(tiva::AssemblyFailureText(f.result), f.message);
    if (f.removed) std::filesystem::rename(dir() / "aside", dir() / f.removed);
    EXPECT_EQ(get("v0.dan"), "earlier material\r\n");
    EXPECT_TRUE(tilde_names().empty());
  }
}

// A write that fails part-way (a file grown past what the disk allows)
// is reported and leaves the earlier material file whole, with no
// unfinished file behind; a broken catalogue stops the program with its
// input/output error report, before any file is begun.
TEST_F(MaterialAssembly, StopPartWayLeavesTheEarlierFileWhole) {
  put("v0.dan", "earlier material\r\n");
  const auto on_a_full_disk = [&] {
    put("a3.txt", std::string(30000, 'b') + "\r\n" + kText);
    std::signal(SIGXFSZ, SIG_IGN);
    const rlimit limit{200, 200};
    setrlimit(RLIMIT_FSIZE, &limit);
    std::exit(assemble({1, 2, 3}, {1, 2, 3, 4, 5, 6, 7, 8}, 1) == Assembly::kNoSpace ? 0 : 1);
  };
  EXPECT_EXIT(on_a_full_disk(), testing::ExitedWithCode(0), "");
  EXPECT_EQ(get("v0.dan"), "earlier material\r\n");
  EXPECT_TRUE(tilde_names().empty());

  put("a3.kat", "1 3 4 5 6 7 8 9\r\n10 11 x2 13 14 15 16 16\r\n");
  EXPECT_EXIT(assemble({1, 2}, {2}, 1), testing::ExitedWithCode(106), "a3.kat, line 2");
  EXPECT_EQ(get("v0.dan"), "earlier material\r\n");
  EXPECT_TRUE(tilde_names().empty());
}

// Whatever a student computer's directory holds, the material is written
// there and nowhere else: under a fresh temporary name, never through a
// link, past anything that bears a temporary name, and renamed onto the
// material file's own name.
TEST_F(MaterialAssembly, WritesOnlyIntoTheTargetsDirectory) {
  namespace fs = std::filesystem;
  put("outside/teachers.txt", "the teacher's own file\r\n");
  const fs::path outside = dir() / "outside" / "teachers.txt";
  fs::create_directory(dir() / "pc");
  const std::string sent = Title(2, "Second");
  const struct {
    const char* what;
    std::function<void()> lay_out;
  } cases[] = {
      {"a link named like the old temporary file",
       [&] { fs::create_symlink(outside, dir() / "pc" / "~v0.dan"); }},
      {"a link named like a new one's pattern, and leftovers of a killed write",
       [&] {
         fs::create_symlink(outside, dir() / "pc" / "~v0.dan.AAAAAA");
         put("pc/~v0.dan.BBBBBB", "half a materi");
       }},
      {"a directory and a named pipe bearing temporary names",
       [&] {
         fs::create_directory(dir() / "pc" / "~v0.dan");
         // Opening a pipe for writing waits until someone reads it, so a writer that opened this
         // one would hang the test.
         ASSERT_EQ(::mkfifo((dir() / "pc" / "~v0.dan.CCCCCC").c_str(), 0644), 0);
       }},
      {"the material file itself a link",
       [&] { fs::create_symlink(outside, dir() / "pc" / "v0.dan"); }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Removes a link itself and not the file it points to, so the teacher's file outlives each
    // round.
    fs::remove_all(dir() / "pc");
    fs::create_directory(dir() / "pc");
    c.lay_out();
    // Taken before the write, as what was laid out must still be there afterwards; the check is
    // for no change, not for an empty list.
    const std::vector<std::string> laid_out = tilde_names("pc");
    EXPECT_EQ(assemble({2}, {}, 1, "pc\\v0.dan"), Assembly::kWritten);
    EXPECT_EQ(get("pc/v0.dan"), sent);
    // Reading follows links, so the right content alone would not show whether the link was
    // replaced or written through. This check and the next one do.
    EXPECT_FALSE(fs::is_symlink(dir() / "pc" / "v0.dan"));
    EXPECT_EQ(get("outside/teachers.txt"), "the teacher's own file\r\n");
    EXPECT_EQ(tilde_names("pc"), laid_out) << "only what was there before";
  }
}

// A material file that may not be written stays as it was, and the send
// to that computer fails as creating the file fails; a file that may be
// written keeps its permissions.
TEST_F(MaterialAssembly, KeepsTheTargetsPermissions) {
  namespace fs = std::filesystem;
  put("pc/v0.dan", "earlier\r\n");
  const fs::path target = dir() / "pc" / "v0.dan";
  // Renaming onto a file asks for rights on its directory, not on the file, so the file's own
  // read-only mode has to be respected separately.
  fs::permissions(target, fs::perms::owner_read | fs::perms::group_read);
  EXPECT_EQ(assemble({2}, {}, 1, "pc\\v0.dan"), Assembly::kNoTarget);
  EXPECT_EQ(get("pc/v0.dan"), "earlier\r\n");
  EXPECT_EQ(fs::status(target).permissions(), fs::perms::owner_read | fs::perms::group_read);
  EXPECT_TRUE(tilde_names("pc").empty());

  // Mode 0664. A file renamed into place brings its own mode along, so the earlier file's mode
  // must be carried over to it.
  const auto shared = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                      fs::perms::group_write | fs::perms::others_read;
  fs::permissions(target, shared);
  EXPECT_EQ(assemble({2}, {}, 1, "pc\\v0.dan"), Assembly::kWritten);
  EXPECT_EQ(get("pc/v0.dan"), Title(2, "Second"));
  EXPECT_EQ(fs::status(target).permissions(), shared);
}

}  // namespace
