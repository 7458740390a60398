// The command interpreter stand-in, run as the student viewer runs it.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <string>

#include "support/run_program.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using kit_test::RunProgram;

const std::string kCommand = kit_test::BinPath("tiva_command");
const std::string kCopied = "Скопировано файлов: 1\n";
const std::string kNotCopied = "Скопировано файлов: 0\n";

class CommandTest : public kit_test::TempDir {
 protected:
  void SetUp() override {
    kit_test::TempDir::SetUp();
    put("share/PC03/V0.DAN", "material\r\n");
    put("work/keep.txt", "");
    fs::current_path(dir() / "work");
  }
  kit_test::Ran copy(std::vector<std::string> args) {
    args.insert(args.begin(), {"/C", "copy"});
    kit_test::RunOptions options;
    options.env = {{"TIVA_DRIVE_F", (dir() / "share").string()},
                   {"TIVA_DRIVE_G", ""},
                   {"TIVA_DRIVE_H", (dir() / "gone").string()}};
    return RunProgram(kCommand, args, options);
  }
};

TEST_F(CommandTest, CopiesIntoTheCurrentDirectoryInAnyCase) {
  // Where the destination gives no file name, the copy takes the name as stored, V0.DAN, not the
  // spelling typed.
  const struct {
    std::vector<std::string> args;
    const char* copy;  // where the copy lands, relative to the test directory
  } cases[] = {
      {{"F:\\PC03\\v0.dan"}, "work/V0.DAN"},
      {{"f:\\pc03\\V0.Dan", "."}, "work/V0.DAN"},
      {{"..\\SHARE\\pc03\\v0.dan"}, "work/V0.DAN"},
      {{"F:\\PC03\\v0.dan", "local.dan"}, "work/local.dan"},
      {{"F:\\PC03\\v0.dan", "..\\share"}, "share/V0.DAN"},  // onto an older copy there
  };
  for (const auto& c : cases) {
    // Written again each round, so the last case has something to overwrite, and a copy that never
    // happened would still read as older.
    put("share/V0.DAN", "older");
    const auto ran = copy(c.args);
    EXPECT_EQ(ran.out, kCopied) << c.args[0];
    EXPECT_EQ(ran.exit_code, 0) << c.args[0];
    EXPECT_EQ(get(c.copy), "material\r\n") << c.args[0];
    // Without this, a copy left by one round could satisfy the check of the next. Removing a file
    // that is not there is no error, as after the local.dan case.
    fs::remove(dir() / "work/V0.DAN");
  }
}

TEST_F(CommandTest, ReplacesTheLocalCopyUnderItsOwnName) {
  // The existing v0.dan matches the source's V0.DAN, so its contents are replaced and its spelling
  // stays; no second file differing only in case may appear.
  put("work/v0.dan", "old material");
  EXPECT_EQ(copy({"F:\\PC03\\V0.DAN"}).out, kCopied);
  EXPECT_EQ(get("work/v0.dan"), "material\r\n");
  EXPECT_FALSE(fs::exists(dir() / "work/V0.DAN"));
  // Only the copy and the file that was there: no temporary file is left.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir() / "work"), fs::directory_iterator()), 2);
  EXPECT_EQ(fs::status(dir() / "work/v0.dan").permissions() & fs::perms::owner_read,
            fs::perms::owner_read);
}

// A copy never writes through a link, and a read-only file stays as it is.
TEST_F(CommandTest, ReplacesALinkAndLeavesAReadOnlyCopy) {
  put("elsewhere.txt", "not the material");
  fs::create_symlink(dir() / "elsewhere.txt", dir() / "work/v0.dan");
  EXPECT_EQ(copy({"F:\\PC03\\v0.dan"}).out, kCopied);
  EXPECT_FALSE(fs::is_symlink(dir() / "work/v0.dan"));
  EXPECT_EQ(get("work/v0.dan"), "material\r\n");
  EXPECT_EQ(get("elsewhere.txt"), "not the material");

  fs::permissions(dir() / "work/v0.dan", fs::perms::owner_read);
  // The source changes so that a replaced read-only file could be told from an untouched one.
  put("share/PC03/V0.DAN", "newer material\r\n");
  const auto ran = copy({"F:\\PC03\\v0.dan"});
  EXPECT_EQ(ran.out, "Ошибка записи v0.dan: отказано в доступе\n" + kNotCopied);
  EXPECT_EQ(get("work/v0.dan"), "material\r\n");
  EXPECT_EQ(std::distance(fs::directory_iterator(dir() / "work"), fs::directory_iterator()), 2);
}

// Each failure names the file, and its exit code is the DOS error, so that
// the student viewer can tell the teacher's share not answering (53) from
// the material not sent yet (2) and a computer not set up (3, 15).
TEST_F(CommandTest, FailuresNameTheFileAndGiveTheirError) {
  const struct {
    std::vector<std::string> args;
    std::string message;
    int code;
  } cases[] = {
      {{"F:\\PC04\\v0.dan"}, "Путь не найден - F:\\PC04\\v0.dan\n", 3},
      {{"F:\\PC04\\X\\v0.dan"}, "Путь не найден - F:\\PC04\\X\\v0.dan\n", 3},
      {{"F:\\PC03\\v1.dan"}, "Файл не найден - F:\\PC03\\v1.dan\n", 2},
      {{"G:\\PC03\\v0.dan"},
       "Диск не найден - G:\\PC03\\v0.dan (для диска G: не задана папка ни в "
       "TIVA_DRIVE_G, ни в drives.conf)\n",
       15},
      // Drive H: is a share whose folder is gone, as a mount that lost its computer.
      {{"H:\\PC03\\v0.dan"}, "Нет связи с общей папкой - H:\\PC03\\v0.dan\n", 53},
      {{"\\v0.dan"}, "Путь не найден - \\v0.dan\n", 3},  // drive C: is not mapped
      {{"F:\\PC03"}, "F:\\PC03 - каталог; copy копирует один файл\n", 1},
      {{"F:\\PC03\\v0.dan", "nodir\\x.dan"}, "Путь не найден - nodir\\x.dan\n", 3},
      {{"F:\\PC03\\v0.dan", "F:\\pc03\\v0.dan"},
       "Файл не может быть скопирован сам в себя - F:\\PC03\\v0.dan\n",
       1},
      {{}, "Отсутствует обязательный параметр\n", 1},
      {{"a", "b", "c"}, "Слишком много параметров - c\n", 1},
  };
  for (const auto& c : cases) {
    const auto ran = copy(c.args);
    EXPECT_EQ(ran.out, c.message + kNotCopied) << ran.out;
    EXPECT_EQ(ran.exit_code, c.code) << ran.out;
  }
  EXPECT_EQ(get("share/PC03/V0.DAN"), "material\r\n");
}

// A pipe with no writer, a socket and a device at the material's name: a
// read would wait for good or fill the disk, so the copy refuses them at
// once, and nothing takes the local copy's place.
TEST_F(CommandTest, CopiesOnlyFiles) {
  ASSERT_EQ(::mkfifo((dir() / "share/PC03/fifo.dan").c_str(), 0600), 0);
  const int sock = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un address{};
  address.sun_family = AF_UNIX;
  const std::string socket_path = (dir() / "share/PC03/sock.dan").string();
  ASSERT_LT(socket_path.size(), sizeof address.sun_path);
  socket_path.copy(address.sun_path, socket_path.size());
  ASSERT_EQ(::bind(sock, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
  fs::create_symlink("/dev/zero", dir() / "share/PC03/zero.dan");
  put("work/v0.dan", "earlier material\r\n");
  const struct {
    const char* name;
    const char* kind;
  } cases[] = {
      {"fifo.dan", "не файл, а канал"},
      {"sock.dan", "не файл, а сокет"},
      {"zero.dan", "не файл, а устройство"},
  };
  for (const auto& c : cases) {
    const std::string source = std::string("F:\\PC03\\") + c.name;
    const auto ran = copy({source, "v0.dan"});
    EXPECT_EQ(ran.out, source + " - " + c.kind + "; copy копирует только файлы\n" + kNotCopied);
    EXPECT_EQ(ran.exit_code, 1);
    EXPECT_EQ(get("work/v0.dan"), "earlier material\r\n");
  }
  ::close(sock);
  EXPECT_EQ(std::distance(fs::directory_iterator(dir() / "work"), fs::directory_iterator()), 2);
}

TEST_F(CommandTest, UnderstandsOnlyCopy) {
  // The switch is accepted in lower case too; only the command name is refused, and no count line
  // follows.
  const auto other = RunProgram(kCommand, {"/c", "del", "x"});
  EXPECT_EQ(other.out, "Неверная команда или имя файла - del\n");
  EXPECT_EQ(other.exit_code, 1);
  const auto bare = RunProgram(kCommand, {"copy", "x"});
  EXPECT_EQ(bare.out, "tiva_command выполняет одну команду: /C copy ИСТОЧНИК [НАЗНАЧЕНИЕ]\n");
}

TEST_F(CommandTest, StartedThroughExecItsMessagesReachTheScreen) {
  // As the student viewer does it: the interpreter from COMSPEC, and the
  // tail " /C copy " + PATH + "\v0.dan".
  kit_test::RunOptions options;
  options.env = {{"TIVA_DRIVE_F", (dir() / "share").string()}};
  // The tail is one string with a leading space, not a list of arguments. The interpreter's output
  // must come before the probe's line, which reports the exit code 0.
  const auto ran = RunProgram(PROBE, {"exec", kCommand, " /C copy F:\\PC03\\v0.dan"}, options);
  EXPECT_EQ(ran.out, kCopied + "DosError 0 DosExitCode 0\n");
  EXPECT_EQ(get("work/V0.DAN"), "material\r\n");
}

}  // namespace
