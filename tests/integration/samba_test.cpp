// The console sending over a real SMB share: smbd serves the student
// computers' directories (the classroom's CLASS, as the set-up shares it),
// the student computers' side mounts it with smbnetfs, and the student
// viewer there, with the mount as its drive F:, fetches and shows what the
// console sent, as in a classroom.

#include <gtest/gtest.h>
#include <signal.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "integration/classroom_folders.h"
#include "integration/private_samba.h"
#include "integration/student_computer.h"
#include "support/scratch_dir.h"
#include "support/screenshot.h"

namespace {

namespace fs = std::filesystem;
using kit_test::ComputerName;
using kit_test::ReadFileText;

// tiva from its splash screen to the distribution menu: topic 3, which
// has all 24 problems, the problems that `marks` marks, every section,
// and the output-mode menu's third item.
std::string ToDistribution(const std::string& marks) {
  return R"("x" Down Down Enter )" + marks +
         " Enter Ins Ins Ins Ins Ins Ins Ins Enter wait 1 Down Down Enter";
}
const std::string kTwoProblems = "Ins Ins";
// On the distribution menu: the same material for all, then back.
constexpr const char* kSameForAll = " wait 1 Enter wait 1 Esc";
// Leaves from the output-mode menu.
constexpr const char* kLeave = " wait 5 Home Esc \"y\"";

// The viewer's page frame, which it draws only when it shows material.
constexpr std::uint32_t kFrameCyan = 0x00AAAA;

class SambaClassroom : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::string reason = kit_test::SambaCannotRunHere();
    if (!reason.empty()) GTEST_SKIP() << reason;
    for (const char* program : {"smbd", "smbnetfs", "fusermount"})
      ASSERT_FALSE(kit_test::FindProgram(program).empty())
          << program << " is not installed; scripts/setup.sh installs it";
    const auto laid = kit_test::LayOutClassroom(room());
    ASSERT_EQ(laid.exit_code, 0) << laid.err;
    server_.emplace(room() / "CLASS", work_.path());
    ASSERT_TRUE(server_->Listening()) << server_->Log();
    mount_.emplace(*server_, students_.path() / "teacher", work_.path());
    ASSERT_TRUE(mount_->Shows("PC00")) << mount_->Log() << server_->Log();
  }
  void TearDown() override {
    mount_.reset();
    server_.reset();
  }

  const fs::path& room() const { return teacher_.path(); }
  fs::path sent_to(int n) const { return room() / "CLASS" / ComputerName(n) / "v0.dan"; }
  // The working folder of the viewer on student computer n.
  fs::path student(int n) const { return students_.path() / ComputerName(n); }

  kit_test::Ran Send(const std::string& keys) {
    return kit_test::RunConsole(room(), keys, {{"TIVA_SEED", "19"}});
  }
  // The viewer on computer n, with the mounted share as drive `drive`.
  kit_test::Ran Fetch(int n, const std::string& keys, const std::string& drive = "F") {
    auto options = kit_test::HeadlessOptions(keys, student(n), "EGA",
                                             {{"TIVA_DRIVE_" + drive, mount_->share().string()}});
    options.dir = student(n);
    return kit_test::RunProgram(kit_test::BinPath("tiva_usr"), {}, options);
  }

  // Destroyed in this order's reverse: the mount, the server, the folders.
  kit_test::ScratchDir work_, teacher_, students_;
  std::optional<kit_test::SambaServer> server_;
  std::optional<kit_test::SmbMount> mount_;
};

struct Sending {
  const char* name;
  const char* keys;         // on the distribution menu
  std::set<int> computers;  // those that get material
  bool same_for_all;        // else each gets material of its own
};

const std::set<int> kEveryComputer = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};
const Sending kSendings[] = {
    {"SameForAll", kSameForAll, kEveryComputer, true},
    // Problem 1 to computers 03 and 05, problem 5 to 03, problem 18 to 11.
    {"PerComputer",
     R"( wait 1 Down Enter wait 1 Enter wait 1 "0305" Down Down "03" Right Right "11" Enter wait 1)",
     {3, 5, 11},
     false},
    // Group 1's students, each a problem of the student's level.
    {"ByLevel", R"( wait 1 Down Enter Down Enter wait 1 "1" Enter wait 1 Right Enter wait 1)",
     kEveryComputer, false},
};

class SambaSending : public SambaClassroom, public ::testing::WithParamInterface<Sending> {};

INSTANTIATE_TEST_SUITE_P(Ways, SambaSending, ::testing::ValuesIn(kSendings),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_P(SambaSending, EveryStudentFetchesWhatWasSentToItsComputer) {
  const auto sent = Send(ToDistribution(kTwoProblems) + GetParam().keys + kLeave);
  ASSERT_EQ(sent.exit_code, 0) << sent.err;
  std::set<int> fetched;
  std::set<std::string> materials;
  for (int n = 0; n < 12; ++n) {
    SCOPED_TRACE(ComputerName(n));
    kit_test::LayOutStudent(room(), n, student(n));
    const auto viewer = Fetch(n, "shot page Esc Esc");
    ASSERT_EQ(viewer.exit_code, 0) << viewer.err;
    if (!fs::exists(sent_to(n))) {
      EXPECT_NE(viewer.out.find("Файл не найден - F:\\" + ComputerName(n) + "\\v0.dan"),
                std::string::npos)
          << viewer.out;
      EXPECT_FALSE(fs::exists(student(n) / "v0.dan"));
      continue;
    }
    fetched.insert(n);
    const std::string material = ReadFileText(sent_to(n));
    materials.insert(material);
    EXPECT_EQ(ReadFileText(student(n) / "v0.dan"), material);
    EXPECT_NE(viewer.out.find("Скопировано файлов: 1"), std::string::npos) << viewer.out;
    const auto page = kit_test::ReadPng((student(n) / "page.png").string());
    ASSERT_FALSE(page.empty());
    EXPECT_EQ(page.at(10, 175), kFrameCyan) << "the viewer shows the material";
  }
  EXPECT_EQ(fetched, GetParam().computers);
  EXPECT_EQ(materials.size(), GetParam().same_for_all ? 1u : fetched.size());
}

TEST_F(SambaClassroom, NamesAreFoundWhateverTheirCase) {
  // A computer's directory in another case than the console's PATH has.
  fs::rename(room() / "CLASS" / "PC03", room() / "CLASS" / "Pc03");
  const auto sent = Send(ToDistribution(kTwoProblems) + kSameForAll + kLeave);
  ASSERT_EQ(sent.exit_code, 0) << sent.err;
  const std::string material = ReadFileText(room() / "CLASS" / "Pc03" / "v0.dan");
  ASSERT_FALSE(material.empty());
  // The share itself finds a name in any case, as DOS names carry none.
  EXPECT_EQ(ReadFileText(mount_->share() / "PC03" / "V0.DAN"), material);
  // And so does the viewer, its PATH in a case of its own on drive S:.
  fs::create_directories(student(3));
  std::ofstream(student(3) / "tiva_usr.cfg") << "path=s:\\pC03\r\n";
  const auto viewer = Fetch(3, "Esc Esc", "S");
  ASSERT_EQ(viewer.exit_code, 0) << viewer.err;
  EXPECT_EQ(ReadFileText(student(3) / "v0.dan"), material) << viewer.out;
}

// The console sends material of three sizes in turn while the viewers of
// four computers fetch it over and over, and a reader on the mount, far
// faster than a viewer, reads computer 03's file as well: each file
// fetched or read is one whole version that was sent.
TEST_F(SambaClassroom, ASendThatRacesAFetchNeverGivesHalfAFile) {
  const std::string selections[] = {"Ins", "Ins Ins Ins Ins Ins Ins Ins Ins Ins Ins Ins Ins Up",
                                    kTwoProblems};
  constexpr int kSends = 30, kMostFetches = 300, kMostReads = 20000;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(120);
  std::atomic<bool> sending = true;
  const auto going_on = [&] { return sending && std::chrono::steady_clock::now() < deadline; };
  std::mutex mutex;
  std::map<std::string, int> arrived;  // each whole file that arrived, and how often
  std::vector<std::string> failures;
  std::vector<std::thread> readers;
  for (const int n : {3, 4, 5, 6}) {
    kit_test::LayOutStudent(room(), n, student(n));
    readers.emplace_back([&, n] {
      const fs::path copy = student(n) / "v0.dan";
      for (int i = 0; i < kMostFetches && going_on(); ++i) {
        std::error_code ignored;
        fs::remove(copy, ignored);
        const auto viewer = Fetch(n, "Esc Esc");
        const std::lock_guard lock(mutex);
        if (viewer.exit_code != 0)
          failures.push_back("fetch: " + viewer.err);
        else if (fs::exists(copy))
          ++arrived[ReadFileText(copy)];
      }
    });
  }
  readers.emplace_back([&] {
    const fs::path file = mount_->share() / "PC03" / "v0.dan";
    for (int i = 0; i < kMostReads && going_on(); ++i) {
      const std::string material = ReadFileText(file);
      const std::lock_guard lock(mutex);
      if (!material.empty()) ++arrived[material];
    }
  });
  std::set<std::string> versions;
  for (int i = 0; i < kSends && std::chrono::steady_clock::now() < deadline; ++i) {
    const auto sent = Send(ToDistribution(selections[i % 3]) + kSameForAll + kLeave);
    const std::lock_guard lock(mutex);
    if (sent.exit_code != 0) failures.push_back("send: " + sent.err);
    versions.insert(ReadFileText(sent_to(3)));
  }
  sending = false;
  for (auto& reader : readers) reader.join();

  EXPECT_TRUE(failures.empty()) << failures.front();
  EXPECT_EQ(versions.size(), 3u);
  int times_arrived = 0;
  for (const auto& [material, times] : arrived) {
    times_arrived += times;
    EXPECT_EQ(versions.count(material), 1u)
        << "arrived " << times << " time(s): " << material.size() << " bytes, not a version sent";
  }
  EXPECT_GE(arrived.size(), 2u) << "the sends changed the material while it was read ("
                                << times_arrived << " files arrived)";
}

// A student computer set up with the share's network name, by root or by
// an ordinary account, as a pupil's is: the set-up mounts the share with
// smbnetfs itself and leaves an entry that mounts it at each login, an
// autostart entry or, where the computer runs systemd, a user unit, which
// systemd itself finds sound; after the mount is gone (its smbnetfs
// killed, as by a restart) the login entry mounts it again (the unit's
// command keeps it until systemd stops it, and takes it away then), and
// so does the start of the viewer, which then fetches through the mount
// the kit made; at the end the account takes the mount away itself. Each
// of these steps runs as the account.
struct StudentAccount {
  const char* name;
  bool ordinary;
  bool systemd;            // the student computer runs systemd
  const char* kit_folder;  // where the set-up's program lies, when not in the build
};

class StudentComputerClassroom : public SambaClassroom,
                                 public ::testing::WithParamInterface<StudentAccount> {
 protected:
  void SetUp() override {
    SambaClassroom::SetUp();
    if (IsSkipped() || HasFatalFailure()) return;
    for (const char* program : {"nsenter", "sleep", "env", "test", "systemd-analyze"})
      ASSERT_FALSE(kit_test::FindProgram(program).empty()) << program << " is not installed";
    if (GetParam().ordinary) {
      const std::string reason = kit_test::OrdinaryAccountCannotRunHere();
      if (!reason.empty()) GTEST_SKIP() << reason;
    }
    // The account's home lies in the students' folder, which it may pass
    // and read, as a home's parent is: a kernel may need that to name the
    // working folder to its programs (getcwd), as the shell scripts do that
    // systemd runs for the account's manager.
    fs::permissions(students_.path(),
                    fs::perms::group_exec | fs::perms::others_exec | fs::perms::group_read |
                        fs::perms::others_read,
                    fs::perm_options::add);
  }
  kit_test::Account account() const {
    return GetParam().ordinary ? kit_test::PupilAccount() : kit_test::RootAccount();
  }
};

INSTANTIATE_TEST_SUITE_P(Accounts, StudentComputerClassroom,
                         ::testing::Values(StudentAccount{"Root", false, false, nullptr},
                                           StudentAccount{"OrdinaryAccount", true, false, nullptr},
                                           StudentAccount{"OrdinaryAccountWithSystemd", true, true,
                                                          "kit 100% $HOME"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The command of a login entry the set-up wrote, its Exec (or ExecStart)
// line, in words as the desktop (or systemd) takes them: a desktop
// entry's value has its backslashes doubled; then words lie apart by
// blanks, a blank in double quotes belongs to its word, a backslash there
// keeps the character after it, and "%%" is a "%".
std::vector<std::string> LoginCommand(const fs::path& entry) {
  std::istringstream lines(ReadFileText(entry));
  for (std::string line; std::getline(lines, line);) {
    const auto equals = line.find('=');
    const std::string key = line.substr(0, equals);
    if (equals == std::string::npos || (key != "Exec" && key != "ExecStart")) continue;
    std::string value;
    for (std::size_t i = equals + 1; i < line.size(); ++i)
      value += line[i] == '\\' && key == "Exec" ? line[++i] : line[i];
    std::vector<std::string> words;
    std::optional<std::string> word;
    bool quoted = false;
    for (std::size_t i = 0; i < value.size(); ++i) {
      const char c = value[i];
      if (c == ' ' && !quoted) {
        if (word) words.push_back(*word);
        word.reset();
        continue;
      }
      if (!word) word.emplace();
      if (c == '"')
        quoted = !quoted;
      else if (c == '\\' && quoted)
        *word += value[++i];
      else if (c == '%' && value[i + 1] == '%')
        *word += value[i++];
      else
        *word += c;
    }
    if (word) words.push_back(*word);
    return words;
  }
  return {};
}

TEST_P(StudentComputerClassroom, MountsTheShareItselfAndFetchesThroughIt) {
  const auto sent = Send(ToDistribution(kTwoProblems) + kSameForAll + kLeave);
  ASSERT_EQ(sent.exit_code, 0) << sent.err;
  const fs::path home = students_.path() / "home";
  const kit_test::StudentComputer student(*server_, account(), home, work_.path(),
                                          GetParam().systemd);
  ASSERT_TRUE(student.Holding()) << student.Log();

  // The set-up's program, the build's or a copy of it in a folder of its own.
  const auto kit_in = [&](const std::string& folder_name) {
    const fs::path folder = students_.path() / folder_name;
    fs::create_directories(folder);
    fs::copy_file(kit_test::BinPath("tiva-classroom"), folder / "tiva-classroom");
    return (folder / "tiva-classroom").string();
  };
  const std::string tool =
      GetParam().kit_folder ? kit_in(GetParam().kit_folder) : kit_test::BinPath("tiva-classroom");
  const auto set_up_with = [&](const std::string& program) {
    return student.Run({program, "student", (home / "lesson").string(), "--computer", "3",
                        "--share", "//127.0.0.1/" + std::string(kit_test::SambaServer::kShare)});
  };
  if (GetParam().systemd) {
    // A program that systemd could not start from where it lies is refused
    // before anything is set up.
    const std::string unstartable = kit_in("kit \"2\"");
    const auto refused = set_up_with(unstartable);
    EXPECT_EQ(refused.exit_code, 1);
    EXPECT_NE(refused.err.find(unstartable + " at each login"), std::string::npos) << refused.err;
    EXPECT_FALSE(fs::exists(home / ".config")) << refused.out;
    EXPECT_FALSE(student.Mounted());
  }
  const auto set_up = set_up_with(tool);
  ASSERT_EQ(set_up.exit_code, 0) << set_up.err << set_up.out;
  EXPECT_TRUE(student.Mounted());
  EXPECT_EQ(ReadFileText(home / "lesson/tiva_usr.cfg"), "PATH=F:\\PC03\r\n");
  EXPECT_NE(ReadFileText(home / ".config/classroom-kit/drives.conf")
                .find("\nF=" + student.share() + "\n"),
            std::string::npos);
  EXPECT_NE(ReadFileText(home / ".config/classroom-kit/smbnetfs.conf").find("smb_query_browsers"),
            std::string::npos);
  const fs::path unit = home / ".config/systemd/user/classroom-kit-network.service";
  const fs::path autostart = home / ".config/autostart/classroom-kit-network.desktop";
  const fs::path entry = GetParam().systemd ? unit : autostart;
  EXPECT_TRUE(fs::exists(entry)) << set_up.out;
  EXPECT_FALSE(fs::exists(GetParam().systemd ? autostart : unit)) << set_up.out;
  EXPECT_NE(set_up.out.find(entry.string()), std::string::npos) << set_up.out;
  if (entry == unit) {
    // Enabled: the link that "systemctl --user enable" makes.
    const fs::path wanted = unit.parent_path() / "default.target.wants" / unit.filename();
    EXPECT_TRUE(fs::is_symlink(wanted));
    EXPECT_EQ(fs::weakly_canonical(wanted), fs::weakly_canonical(unit));
    // systemd's own reading of the unit, as the account's manager reads it;
    // a setting it ignores it only warns about, with exit code 0.
    const auto verified = student.Run(
        {kit_test::FindProgram("systemd-analyze").string(), "--user", "verify", unit.string()});
    EXPECT_EQ(verified.exit_code, 0) << verified.err;
    EXPECT_EQ(verified.out + verified.err, "");
  }

  // A restart: the mount is gone; the next login runs the entry.
  student.KillSmbnetfs();
  EXPECT_FALSE(student.Sees(student.share() + "/PC03"));
  const auto command = LoginCommand(entry);
  ASSERT_GE(command.size(), 2u) << ReadFileText(entry);
  EXPECT_EQ(command[0], tool);
  if (entry == unit) {
    // The service runs as long as the mount is wanted; systemd stops it
    // with SIGTERM to each of its processes.
    const fs::path log = work_.path() / "log" / "login.out";
    kit_test::ChildProcess login(student.AsAccount(command), log);
    EXPECT_TRUE(kit_test::WaitFor([&] { return student.Sees(student.share() + "/PC03"); },
                                  std::chrono::seconds(20)))
        << ReadFileText(log);
    EXPECT_TRUE(student.Mounted());
    EXPECT_TRUE(login.Running()) << ReadFileText(log);
    ::kill(-login.pid(), SIGTERM);
    EXPECT_TRUE(kit_test::WaitFor([&] { return !login.Running(); }, std::chrono::seconds(10)));
    // A clean stop to systemd: exit code 0, or the end by SIGTERM itself.
    const auto ended = login.Ended();
    ASSERT_TRUE(ended);
    EXPECT_EQ(ended->code, ended->by_signal ? SIGTERM : 0) << ReadFileText(log);
    EXPECT_FALSE(student.Mounted()) << ReadFileText(log);
    EXPECT_TRUE(student.Sees(student.mount())) << "the stop left the mount stale";
  } else {
    const auto logged_in = student.Run(command);
    EXPECT_EQ(logged_in.exit_code, 0) << logged_in.err;
    EXPECT_TRUE(kit_test::WaitFor([&] { return student.Sees(student.share() + "/PC03"); },
                                  std::chrono::seconds(20)));
    EXPECT_TRUE(student.Mounted());
    // Killed again, the viewer's start mounts it.
    student.KillSmbnetfs();
  }

  // The viewer's start mounts it, and the viewer fetches.
  auto options = kit_test::HeadlessOptions("shot page Esc Esc", home / "lesson", "EGA");
  options.dir = home / "lesson";
  const auto viewer =
      student.Run({kit_test::BinPath("tiva-classroom"), "start", "tiva_usr"}, options);
  ASSERT_EQ(viewer.exit_code, 0) << viewer.err;
  EXPECT_EQ(ReadFileText(home / "lesson/v0.dan"), ReadFileText(sent_to(3))) << viewer.out;
  EXPECT_NE(viewer.out.find("Скопировано файлов: 1"), std::string::npos) << viewer.out;

  // The account takes the mount away, as it may take only its own.
  const auto unmounted =
      student.Run({kit_test::FindProgram("fusermount").string(), "-u", student.mount()});
  EXPECT_EQ(unmounted.exit_code, 0) << unmounted.err;
  EXPECT_FALSE(student.Mounted());
}

// A classroom folder whose name holds what smb.conf might misread, but
// which the set-up accepts: the stanza it prints serves exactly that
// folder, and not one whose name is cut at a blank, a quote or a "#".
TEST(SambaStanza, ServesTheClassroomOfAnyNameTheSetUpAccepts) {
  const std::string reason = kit_test::SambaCannotRunHere();
  if (!reason.empty()) GTEST_SKIP() << reason;
  kit_test::ScratchDir work, room, students;
  const fs::path folder = room.path() / "\"Класс\" 5 #2;x=y\\b\tc $d" / "CLASS";
  ASSERT_EQ(classroom::SambaPathFault(folder), "");
  fs::create_directories(folder / "PC00");
  std::ofstream(folder / "PC00" / "v0.dan") << "the classroom's own\r\n";
  // What smbd would serve if it cut the name.
  fs::create_directories(room.path() / "Класс" / "PC00");
  std::ofstream(room.path() / "Класс" / "PC00" / "v0.dan") << "another\r\n";
  const kit_test::SambaServer server(folder, work.path());
  ASSERT_TRUE(server.Listening()) << server.Log();
  const kit_test::SmbMount mount(server, students.path() / "teacher", work.path());
  ASSERT_TRUE(mount.Shows("PC00")) << mount.Log() << server.Log();
  EXPECT_EQ(ReadFileText(mount.share() / "PC00" / "v0.dan"), "the classroom's own\r\n");
}

}  // namespace
