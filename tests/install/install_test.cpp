// The kit as `cmake --install` lays it out, in a scratch prefix that is
// then moved elsewhere, run with only the installation on PATH: every
// program finds its data, its samples and its command interpreter from
// its own place.
#include <gtest/gtest.h>

#include <set>

#include "classroom_tool.h"
#include "support/locale_run.h"
#include "support/scratch_dir.h"

namespace {

using namespace classroom_test;

class Installed : public testing::Test {
 protected:
  void SetUp() override {
    kit_test::RunOptions options;
    options.time_limit_ms = 120000;
    const auto installed = kit_test::RunProgram(
        KIT_CMAKE, {"--install", KIT_BUILD_DIR, "--prefix", (scratch_.path() / "staged").string()},
        options);
    ASSERT_EQ(installed.exit_code, 0) << installed.err;
    fs::rename(scratch_.path() / "staged", kit_);
    fs::create_directories(home_);
  }
  // Runs an installed program as a user whose PATH has the kit alone. The
  // sources and the build are hidden behind an empty folder where the
  // machine lets the test do so (as root, in a mount namespace of its own).
  kit_test::Ran run(const std::string& program, const std::vector<std::string>& args,
                    std::vector<std::pair<std::string, std::string>> env = {}) {
    env.emplace_back("PATH", (kit_ / "bin").string() + ":/usr/bin:/bin");
    const std::string path = (kit_ / "bin" / program).string();
    if (!CanHideTheBuild()) return RunClassroom(args, home_, env, path);
    std::vector<std::string> hidden = {"--mount", "/bin/sh", "-c", kHide, KIT_SOURCE_DIR, path};
    hidden.insert(hidden.end(), args.begin(), args.end());
    return RunClassroom(hidden, home_, env, "/usr/bin/unshare");
  }
  static constexpr const char* kHide = R"(mount -t tmpfs none "$0" && exec "$@")";
  static bool CanHideTheBuild() {
    static const bool can =
        kit_test::RunProgram("/usr/bin/unshare", {"--mount", "/bin/sh", "-c", kHide, KIT_SOURCE_DIR,
                                                  "/bin/sh", "-c", "test ! -e \"$0\"", KIT_BIN_DIR})
            .exit_code == 0;
    return can;
  }
  kit_test::ScratchDir scratch_;
  const fs::path kit_ = scratch_.path() / "moved";
  const fs::path home_ = scratch_.path() / "home";
};

TEST_F(Installed, HoldsTheProgramsWithManualPagesDesktopEntriesAndDocuments) {
  std::set<std::string> on_path;
  for (const auto& entry : fs::directory_iterator(kit_ / "bin")) {
    const std::string name = entry.path().filename();
    on_path.insert(name);
    EXPECT_TRUE(fs::exists(kit_ / "share/man/man1" / (name + ".1.gz"))) << name;
    EXPECT_TRUE(fs::is_regular_file(fs::canonical(entry.path()))) << name;
  }
  EXPECT_EQ(on_path,
            (std::set<std::string>{"tiva", "tiva_m", "tiva_usr", "tiva_command", "tiva-classroom",
                                   "tiva-bank-builder", "tiva-quiz-writer"}));
  for (const char* sample : {"knight_route", "quiz", "battlefield_count"})
    EXPECT_TRUE(fs::exists(kit_ / "libexec/classroom-kit" / sample)) << sample;
  for (const char* program : {"tiva", "tiva_m", "tiva_usr"}) {
    const std::string entry =
        Read(kit_ / "share/applications" / ("classroom-kit-" + std::string(program) + ".desktop"));
    EXPECT_NE(entry.find("\nExec=tiva-classroom start --window " + std::string(program) + "\n"),
              std::string::npos)
        << program;
    EXPECT_NE(entry.find("\nIcon=classroom-kit\n"), std::string::npos) << program;
  }
  EXPECT_TRUE(fs::exists(kit_ / "share/icons/hicolor/scalable/apps/classroom-kit.svg"));
  EXPECT_TRUE(fs::exists(kit_ / "share/doc/classroom-kit/copyright"));
  EXPECT_TRUE(fs::exists(kit_ / "share/doc/classroom-kit/changelog.Debian.gz"));
  // The documents the manual pages name.
  EXPECT_TRUE(fs::exists(kit_ / "share/doc/classroom-kit/bank-source.md"));
  EXPECT_TRUE(fs::exists(kit_ / "share/doc/classroom-kit/guide/guide.ru.md"));
  // The tools name themselves as installed, so that their usage gives a
  // command that is on PATH.
  EXPECT_EQ(run("tiva-bank-builder", {}).err.rfind("usage: tiva-bank-builder build", 0), 0u);
  EXPECT_EQ(run("tiva-quiz-writer", {}).err.rfind("usage: tiva-quiz-writer SOURCE", 0), 0u);
}

// The installation's own data, changed so that nothing but it could have
// given the classroom its topics; then the console runs there.
TEST_F(Installed, SetsUpAClassroomFromItsOwnDataAndTheConsoleRunsThere) {
  Write(kit_ / "share/classroom-kit/classroom/tema.lst", "Тема из установки\n");
  const auto set_up = run("tiva-classroom", {"teacher", "room", "--computers", "2"});
  ASSERT_EQ(set_up.exit_code, 0) << set_up.err;
  EXPECT_EQ(Read(home_ / "room/tema.lst"), Dos("Тема из установки\n"));
  EXPECT_EQ(Read(home_ / "room/a3.txt"), Read(kit_ / "share/classroom-kit/bank/a3.txt"));
  EXPECT_EQ(Read(home_ / "room/levels/a3.sl"),
            Read(kit_ / "share/classroom-kit/bank/levels/a3.sl"));
  // The teacher proves a topic of the classroom with the installed tool.
  const auto checked =
      run("tiva-bank-builder", {"check", "room/a3"}, {{"LC_ALL", "C.UTF-8"}, {"LANGUAGE", "ru"}});
  EXPECT_EQ(checked.exit_code, 0) << checked.out << checked.err;
  EXPECT_NE(checked.out.find("Задач: 24; верны: 24; с ошибками: 0.\n"), std::string::npos)
      << checked.out;

  const auto console = run("tiva-classroom", {"start", "tiva_m"},
                           {{"TIVA_DISPLAY", "headless"},
                            {"TIVA_KEYS", R"("x" shot menu Esc "y")"},
                            {"TIVA_SCREENSHOTS", home_.string()}});
  EXPECT_EQ(console.exit_code, 0) << console.out << console.err;
  EXPECT_TRUE(fs::exists(home_ / "menu.png"));
}

// The installation's catalogue gives the tools, the samples' runtime errors
// and the manual pages in Russian to a Russian locale.
TEST_F(Installed, SpeaksRussianFromItsOwnCatalogueAndManualPages) {
  KIT_SKIP_WITHOUT_LOCALE("ru_RU.UTF-8");
  EXPECT_TRUE(fs::exists(kit_ / "share/locale/ru/LC_MESSAGES/classroom-kit.mo"));
  const std::vector<std::pair<std::string, std::string>> russian = {
      {"LANG", "ru_RU.UTF-8"}, {"LC_ALL", ""}, {"LC_MESSAGES", ""}, {"LANGUAGE", ""}};
  EXPECT_EQ(run("tiva-quiz-writer", {"--help"}, russian)
                .out.rfind("Использование: tiva-quiz-writer ИСХОДНЫЙ_ФАЙЛ", 0),
            0u);
  EXPECT_EQ(run("tiva-classroom", {"bogus"}, russian).err.rfind("tiva-classroom: неизвестная", 0),
            0u);
  // A sample lies in libexec, not beside the catalogue's bin.
  const auto sample =
      kit_test::RunProgram((kit_ / "libexec/classroom-kit/factorial_power").string(), {},
                           kit_test::InLocale("ru_RU.UTF-8"));
  EXPECT_EQ(sample.err, "Runtime error 2: файл не найден: test.in\n");

  for (const char* page : {"tiva", "tiva_m", "tiva-classroom", "tiva-bank-builder"}) {
    kit_test::RunOptions options;
    options.env = {{"MANPATH", (kit_ / "share/man").string()}, {"MANWIDTH", "80"}};
    const auto found = kit_test::RunProgram("/usr/bin/man", {"-L", "ru", "-w", page}, options);
    EXPECT_EQ(found.out, (kit_ / "share/man/ru/man1").string() + "/" +
                             (std::string(page) == "tiva_m" ? "tiva" : page) + ".1.gz\n")
        << page << found.err;
    const auto shown = kit_test::RunProgram("/usr/bin/man", {"-L", "ru", page}, options);
    EXPECT_NE(shown.out.find("ИМЯ"), std::string::npos) << page << shown.err;
  }
}

TEST_F(Installed, StartsTheSamplesAndTheViewerWithItsOwnCommandInterpreter) {
  const auto sample = run("tiva-classroom", {"sample", "factorial_power"});
  EXPECT_EQ(sample.exit_code, 0) << sample.err;
  EXPECT_FALSE(
      Read(home_ / ".local/share/classroom-kit/samples/factorial_power/avtor.out").empty());

  ASSERT_EQ(run("tiva-classroom", {"teacher", "room", "--computers", "2"}).exit_code, 0);
  ASSERT_EQ(run("tiva-classroom", {"student", "lesson", "--computer", "1", "--share", "room/CLASS"})
                .exit_code,
            0);
  Write(home_ / "room/CLASS/PC01/v0.dan", "material\r\n");
  const auto viewer = run("tiva-classroom", {"start", "tiva_usr"},
                          {{"TIVA_DISPLAY", "headless"}, {"TIVA_KEYS", "Esc Esc"}});
  EXPECT_EQ(viewer.exit_code, 0) << viewer.err;
  EXPECT_EQ(Read(home_ / "lesson/v0.dan"), "material\r\n");
}

}  // namespace
