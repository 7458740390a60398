// Each reader of outside data, given a file of a gigabyte of zero bytes and
// a file of one line of 100 megabytes: it refuses the file at once with a
// message that names it, or reads it as its format says. The files are
// sparse, so that making them costs neither time nor disk; what the
// readers cost in time and memory is measured in bench/readers.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <functional>
#include <string>

#include "core/cp866.h"
#include "dos/settings_file.h"
#include "support/demo_classroom.h"
#include "support/run_program.h"
#include "support/scratch_dir.h"
#include "toolkit/distribution/group_files.h"
#include "toolkit/material/material_assembly.h"

namespace {

namespace fs = std::filesystem;
using namespace rtl::literals;
using kit_test::Ran;

// Puts oversized or malformed files in front of the kit's readers and checks how they end. The
// first test is driven by a table: a row lays out a scratch folder with good files, one file in it
// is then overwritten as hostile, a program runs as a separate process, and its exit code and
// standard error are compared with the row. The other two tests call the bank and group readers
// inside the test process with relative names, so they move the process's current directory into
// the scratch folder and put it back at the end.
enum class Hostile { kGigabyteOfZeros, kOneLongLine };

// `file` made hostile: 1 GB of zero bytes, or one line of 100 MB (a letter,
// zero bytes, a line end).
void MakeHostile(const fs::path& file, Hostile form) {
  // Some rows lay out nothing, or not the folder concerned (`a1`, `lesson`,
  // `.config/classroom-kit`), so the parents are made here.
  fs::create_directories(file.parent_path());
  // O_TRUNC drops the good contents laid out before; without it their first bytes would survive in
  // front of the zeros.
  const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  // A failed ASSERT leaves only this helper; the calling test carries on with its next statement.
  ASSERT_GE(fd, 0) << file;
  if (form == Hostile::kGigabyteOfZeros) {
    // Growing an empty file to 1 << 30 = 1073741824 bytes leaves a hole, which reads back as
    // zeros.
    EXPECT_EQ(::ftruncate(fd, off_t{1} << 30), 0);
  } else {
    // 100 << 20 is 104857600, so the letter lands at offset 0 and the line end at 104857599. The
    // hole between holds no other line end, so the whole size is one line.
    const off_t size = 100 << 20;
    EXPECT_EQ(::pwrite(fd, "x", 1, 0), 1);
    EXPECT_EQ(::pwrite(fd, "\n", 1, size - 1), 1);
  }
  ::close(fd);
}

void CopyInto(const fs::path& dir, const fs::path& from, const std::vector<std::string>& names) {
  fs::create_directories(dir);
  // copy_file throws when the target exists, so a caller that copies into the same folder again
  // must first remove the old files.
  for (const std::string& name : names) fs::copy_file(from / name, dir / name);
}

// The console's classroom: the built bank's files, the demo's tiva.cfg,
// topic list and help pages.
void LayOutClassroom(const fs::path& dir) {
  for (const auto& entry : fs::directory_iterator(KIT_BANK_DIR))
    if (entry.is_regular_file()) fs::copy_file(entry.path(), dir / entry.path().filename());
  const fs::path classroom = fs::path(KIT_SOURCE_DIR) / "data" / "classroom";
  for (const char* name : {"tiva.cfg", "tema.lst", "tiva.hlp"}) {
    // Opening the stream truncates, so a file of the same name already copied from the bank folder
    // is replaced here, where copy_file would throw.
    std::ofstream(dir / name, std::ios::binary) << kit_test::ReadUtf8AsDos(classroom / name);
  }
}

Ran Headless(const fs::path& dir, const std::string& program, const std::string& keys) {
  kit_test::RunOptions options = kit_test::HeadlessOptions(keys, dir, "EGA", {});
  options.dir = dir;
  return kit_test::RunProgram(kit_test::BinPath(program), {}, options);
}

Ran RunSetUp(const fs::path& home, const std::vector<std::string>& args) {
  kit_test::RunOptions options;
  options.dir = home;
  // Both variables point into the scratch home, so the program finds the `.config` files that a
  // row has planted and the user's own settings stay out of the run.
  options.env = {{"HOME", home.string()}, {"XDG_CONFIG_HOME", (home / ".config").string()}};
  return kit_test::RunProgram(kit_test::BinPath("tiva-classroom"), args, options);
}

Ran Copy(const fs::path& dir, std::vector<std::pair<std::string, std::string>> env) {
  kit_test::RunOptions options;
  options.dir = dir;
  options.env = std::move(env);
  // Added after the caller's variables, so that drives.conf is looked for under the scratch folder
  // in both copy rows.
  options.env.emplace_back("XDG_CONFIG_HOME", (dir / ".config").string());
  return kit_test::RunProgram(kit_test::BinPath("tiva_command"),
                              {"/C", "copy", "F:\\a.txt", "b.txt"}, options);
}

// One row of the table, filled by position, so the order of the fields matters to every row below.
struct Reader {
  const char* what;
  const char* file;  // made hostile, in the run's folder, after `lay_out`
  std::function<void(const fs::path&)> lay_out;
  std::function<Ran(const fs::path&)> run;
  int exit_code;
  std::string said;  // what standard error holds, the file's name with it
};

const std::string kLarger65536 = ": larger than 65536 bytes, the most it can hold";
// Differs from the constant above only in its first character: the rows that expect exit code 100
// have a comma after the file's name, as in "tiva.cfg, larger than 65536 bytes", the set-up and
// copy rows a colon.
const std::string kLargerRuntime = ", larger than 65536 bytes, the most it can hold";

TEST(HostileFiles, EveryProgramRefusesAFileLargerThanItsFormatHolds) {
  const auto nothing = [](const fs::path&) {};
  // Runs the real set-up for two computers, so that the run under test, which asks for three or
  // adds a student, meets an existing classroom with one file spoiled.
  const auto teacher_room = [](const fs::path& home) {
    ASSERT_EQ(RunSetUp(home, {"teacher", "room", "--computers", "2"}).exit_code, 0);
  };
  // The source file exists in both copy rows, so what differs between them is only whether
  // TIVA_DRIVE_F is set.
  const auto copy_source = [](const fs::path& dir) {
    fs::create_directories(dir / "f");
    std::ofstream(dir / "f" / "a.txt") << "a\r\n";
  };
  const auto sample_input = [](const char* sample) {
    // The pointer is captured by value and outlives this call because the rows pass string
    // literals. fs::copy without options takes the files directly in `demo`, not those of its
    // subfolders.
    return [sample](const fs::path& dir) {
      fs::copy(fs::path(KIT_SOURCE_DIR) / "samples" / sample / "demo", dir);
    };
  };
  // The answers are keys of the headless screen, as the graphic samples
  // take them there.
  const auto sample = [](const char* name, const char* keys) {
    return [name, keys](const fs::path& dir) {
      return kit_test::RunKitProgram(name, dir, "",
                                     {{"TIVA_DISPLAY", "headless"}, {"TIVA_KEYS", keys}});
    };
  };
  const Reader readers[] = {
      {"the console's configuration", "tiva.cfg", LayOutClassroom,
       [](const fs::path& d) { return Headless(d, "tiva", "\"x\""); }, 100,
       "tiva.cfg" + kLargerRuntime},
      {"tiva_m's topic list", "tema.lst", LayOutClassroom,
       [](const fs::path& d) { return Headless(d, "tiva_m", "\"x\" wait 5"); }, 1, ""},
      {"tiva_m's help pages", "tiva.hlp", LayOutClassroom,
       [](const fs::path& d) { return Headless(d, "tiva_m", "\"x\" wait 1 F1 wait 5"); }, 0, ""},
      {"the viewer's configuration", "tiva_usr.cfg", nothing,
       [](const fs::path& d) { return Headless(d, "tiva_usr", ""); }, 100,
       "tiva_usr.cfg" + kLargerRuntime},
      {"the classroom's tiva.cfg that the set-up edits", "room/tiva.cfg", teacher_room,
       [](const fs::path& h) {
         return RunSetUp(h, {"teacher", "room", "--computers", "3"});
       },
       1, "room/tiva.cfg" + kLarger65536},
      {"the set-up's record", "room/.tiva-classroom", teacher_room,
       [](const fs::path& h) {
         return RunSetUp(h, {"teacher", "room", "--computers", "3"});
       },
       1, "room/.tiva-classroom" + kLarger65536},
      {"the student's tiva_usr.cfg that the set-up edits", "lesson/tiva_usr.cfg", teacher_room,
       [](const fs::path& h) {
         // The layout makes no `lesson` folder; MakeHostile creates it together with the spoiled
         // configuration, so the set-up finds that file on the student's first run.
         return RunSetUp(h, {"student", "lesson", "--computer", "1", "--share", "room/CLASS"});
       },
       1, "lesson/tiva_usr.cfg" + kLarger65536},
      {"the user's drives file", ".config/classroom-kit/drives.conf", copy_source,
       [](const fs::path& d) { return Copy(d, {}); }, 1, "drives.conf" + kLarger65536},
      {"the drives file, unread when the run sets the drive", ".config/classroom-kit/drives.conf",
       copy_source,
       [](const fs::path& d) {
         // With the drive given in the environment the copy must succeed, exit code 0, although
         // drives.conf is as hostile as in the row before.
         return Copy(d, {{"TIVA_DRIVE_F", (d / "f").string()}});
       },
       0, ""},
      {"the classroom file", ".config/classroom-kit/classroom.conf", nothing,
       [](const fs::path& h) {
         return RunSetUp(h, {"start", "tiva"});
       },
       1, "classroom.conf" + kLarger65536},
      {"a problem's source", "a1/01.txt", nothing,
       [](const fs::path& d) {
         return kit_test::RunKitTool("bank_builder", d, {"build", "a1", "b"});
       },
       1, "01.txt: error: larger than"},
      {"a bank file read back into its source", "b/a1.kat",
       [](const fs::path& d) {
         // The three files start out good and only a1.kat is then overwritten, so the refusal has
         // to name that one.
         CopyInto(d / "b", KIT_BANK_DIR, {"a1.kat", "a1.naz", "a1.txt"});
       },
       [](const fs::path& d) {
         return kit_test::RunKitTool("bank_builder", d, {"source", "b/a1", "s"});
       },
       1, "a1.kat: error: larger than"},
      {"the quiz writer's source", "q.txt", nothing,
       [](const fs::path& d) { return kit_test::RunKitTool("quiz_writer", d, {"q.txt"}); }, 1,
       "q.txt: larger than 262144 bytes"},
      {"factorial_power's test.in", "test.in", sample_input("factorial_power"),
       sample("factorial_power", ""), 100, "test.in" + kLargerRuntime},
      {"best_site's z1input.dat", "z1input.dat", sample_input("best_site"), sample("best_site", ""),
       100, "z1input.dat" + kLargerRuntime},
      {"assignments' input.dat", "input.dat", sample_input("assignments"),
       sample("assignments", ""), 100, "input.dat" + kLargerRuntime},
      {"fleet_count's pole.txt", "pole.txt", sample_input("fleet_count"),
       sample("fleet_count", "\"2\" Enter Enter"), 100, "pole.txt" + kLargerRuntime},
      {"polygon_angles' ugolnik.txt", "ugolnik.txt", sample_input("polygon_angles"),
       sample("polygon_angles", "\"Y\" Enter Enter"), 100, "ugolnik.txt" + kLargerRuntime},
  };
  for (const Reader& reader : readers) {
    for (const Hostile form : {Hostile::kGigabyteOfZeros, Hostile::kOneLongLine}) {
      SCOPED_TRACE(std::string(reader.what) +
                   (form == Hostile::kGigabyteOfZeros ? ", 1 GB of zeros" : ", a 100 MB line"));
      // A new folder for each row and form: the layouts copy without overwriting and would throw
      // on leftovers.
      kit_test::ScratchDir dir;
      reader.lay_out(dir.path());
      // Must follow the layout, which would otherwise fail on the existing file or write good
      // contents over the hostile ones.
      MakeHostile(dir.path() / reader.file, form);
      const Ran ran = reader.run(dir.path());
      EXPECT_EQ(ran.exit_code, reader.exit_code) << ran.err;
      EXPECT_NE(ran.err.find(reader.said), std::string::npos) << ran.err;
      EXPECT_LE(ran.err.size(), 1000u) << "no report quotes more than a line's beginning";
    }
  }
}

// The console's readers of a lesson's files, which it must survive: each
// refuses the file with what the console shows, and no material is made.
TEST(HostileFiles, TheConsoleRefusesBankAndGroupFilesAndGoesOn) {
  struct Lesson {
    const char* file;
    std::function<std::string()> read;  // what the console shows
  } lessons[] = {
      {"a1.dif", [] { return tiva::ReadGroupFile("a1.dif").refused; }},
      {"a1.sl", [] { return tiva::ReadDifficultyFile("a1.sl").refused; }},
  };
  for (const Hostile form : {Hostile::kGigabyteOfZeros, Hostile::kOneLongLine}) {
    kit_test::ScratchDir dir;
    const fs::path before = fs::current_path();
    // The readers below get bare names such as "a1.dif", which resolve against the current
    // directory.
    fs::current_path(dir.path());
    for (const Lesson& lesson : lessons) {
      MakeHostile(dir.path() / lesson.file, form);
      EXPECT_EQ(lesson.read(), std::string(lesson.file).append(": файл слишком велик"_cp));
    }
    // Problem 1 alone is marked, while sections 1 to 8 are all marked below, so the request itself
    // is not empty and a refusal comes from the files.
    const tiva::mas problems = [] {
      tiva::mas marks{};
      marks[1] = 1;
      return marks;
    }();
    const tiva::mas1 sections = [] {
      tiva::mas1 marks{};
      for (int k = 1; k <= 8; ++k) marks[k] = 1;
      return marks;
    }();
    // Pairs the spoiled file with the result that must single it out; the other two files are good
    // in that round.
    const struct {
      const char* file;
      tiva::Assembly result;
    } banks[] = {{"a1.kat", tiva::Assembly::kBadCatalogue},
                 {"a1.naz", tiva::Assembly::kBadNames},
                 {"a1.txt", tiva::Assembly::kBadText}};
    for (const auto& bank : banks) {
      SCOPED_TRACE(bank.file);
      CopyInto(dir.path(), KIT_BANK_DIR, {"a1.kat", "a1.naz", "a1.txt"});
      MakeHostile(dir.path() / bank.file, form);
      EXPECT_EQ(tiva::AssembleMaterial({"1", problems, sections, 1}, "v0.dan"), bank.result);
      EXPECT_FALSE(fs::exists(dir.path() / "v0.dan"));
      // Clears the folder for the next round, as CopyInto does not overwrite.
      for (const char* name : {"a1.kat", "a1.naz", "a1.txt"}) fs::remove(dir.path() / name);
    }
    // The current directory belongs to the whole process, so later tests would inherit the scratch
    // folder. The checks in between are EXPECTs, which do not leave the function early and skip
    // this.
    fs::current_path(before);
  }
}

// A catalogue that is no catalogue (zero bytes, or nothing at all) gives no
// problem: the console says so and makes no material with empty sections.
TEST(HostileFiles, ACatalogueThatGivesNoProblemIsABadBankFile) {
  kit_test::ScratchDir dir;
  const fs::path before = fs::current_path();
  fs::current_path(dir.path());
  tiva::mas problems{};
  problems[1] = 1;
  tiva::mas1 sections{};
  sections[2] = 1;
  // Besides contents that are not numbers, two catalogues are well-formed lines of eight: one all
  // zeros, and one whose second number, 4, is below its first, 5. Both must be refused as well.
  for (const std::string& catalogue :
       {std::string(1000, '\0'), std::string(), std::string("x\r\n"),
        std::string("0 0 0 0 0 0 0 0\r\n"), std::string("5 4 6 7 8 9 10 11\r\n")}) {
    // The catalogue is left out of the copy because this test writes its own.
    CopyInto(dir.path(), KIT_BANK_DIR, {"a1.naz", "a1.txt"});
    dir.write("a1.kat", catalogue);
    if (catalogue == "x\r\n") {
      // Here the call ends the process with code 106 instead of returning, so it runs in a child
      // process of the death test, and the loop continues in the parent. The last argument is a
      // pattern sought in the child's standard error.
      EXPECT_EXIT(tiva::AssembleMaterial({"1", problems, sections, 1}, "v0.dan"),
                  testing::ExitedWithCode(106), "a1.kat, line 1");
    } else {
      EXPECT_EQ(tiva::AssembleMaterial({"1", problems, sections, 1}, "v0.dan"),
                tiva::Assembly::kBadCatalogue);
    }
    EXPECT_EQ(tiva::AssemblyFailureText(tiva::Assembly::kBadCatalogue),
              "Неверный каталожный файл"_cp);
    // Checked for the catalogue that ends the process too: the child shares this folder, so a
    // material it had made would be seen here.
    EXPECT_FALSE(dir.exists("v0.dan"));
    // Only the two copied files need removing before the next CopyInto; a1.kat is written anew in
    // each round.
    fs::remove(dir.path() / "a1.naz");
    fs::remove(dir.path() / "a1.txt");
  }
  fs::current_path(before);
}

}  // namespace
