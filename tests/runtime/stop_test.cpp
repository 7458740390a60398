// The first stop signal ends a program even while it waits in a read that
// never returns (a pipe with a writer that writes nothing, as a share that
// stopped answering), and a program that started another ends that one
// too, with whatever that one started: nothing of them stays behind, and
// no unfinished file either.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <vector>

#include "integration/child_process.h"
#include "support/process_gone.h"
#include "support/run_program.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using std::chrono::seconds;

class StopTest : public kit_test::TempDir {
 protected:
  void SetUp() override {
    kit_test::TempDir::SetUp();
    ASSERT_EQ(::mkfifo((dir() / "pipe").c_str(), 0600), 0);
    // A writer that never writes: every read of the pipe waits.
    writer_ = ::open((dir() / "pipe").c_str(), O_RDWR | O_CLOEXEC);
    ASSERT_GE(writer_, 0);
    // An interpreter that starts a reader of the pipe and waits for it.
    put("reader", "#!/bin/sh\ncat pipe &\necho $! > reader.pid\nwait\n");
    fs::permissions(dir() / "reader", fs::perms::owner_all);
  }
  void TearDown() override {
    ::close(writer_);
    kit_test::TempDir::TearDown();
  }
  // The pid of the pipe's reader, once it has started; 0 when it has not.
  pid_t Reader() {
    pid_t pid = 0;
    kit_test::WaitFor([&] { return (pid = std::atoi(get("reader.pid").c_str())) > 0; }, seconds(5));
    return pid;
  }

 private:
  int writer_ = -1;
};

TEST_F(StopTest, TheFirstSignalEndsAProgramWaitingInARead) {
  kit_test::ChildProcess probe({PROBE, "stuck", "pipe"}, dir() / "log");
  ASSERT_TRUE(kit_test::WaitFor([&] { return probe.Log() == "reading\n"; }, seconds(5)));
  ::kill(probe.pid(), SIGTERM);
  EXPECT_TRUE(kit_test::WaitFor([&] { return !probe.Running(); }, seconds(5)));
  EXPECT_FALSE(fs::exists(dir() / "out.txt"));
  for (const auto& entry : fs::directory_iterator(dir()))
    EXPECT_NE(entry.path().filename().string().rfind("~out.txt", 0), 0u) << "unfinished file";
}

// The probe through Exec and through a print spooler, and the student
// viewer copying with the interpreter COMSPEC names.
TEST_F(StopTest, TheFirstSignalEndsAProgramAndWhatItStarted) {
  const std::string reader = (dir() / "reader").string();
  const struct {
    const char* what;
    std::vector<std::string> argv;
  } cases[] = {
      {"Exec", {PROBE, "exec", reader, ""}},
      {"a print spooler", {PROBE, "print"}},
      {"the viewer's copy", {kit_test::BinPath("tiva_usr")}},
  };
  put("tiva_usr.cfg", "PATH=C:\\\r\n");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove(dir() / "reader.pid");
    kit_test::ChildProcess program(c.argv, dir() / "log",
                                   {{"COMSPEC", reader},
                                    {"TIVA_LPT1", "|cat >/dev/null; exec " + reader},
                                    {"TIVA_DISPLAY", "headless"},
                                    {"TIVA_KEYS", "wait 60 Esc"}});
    const pid_t started = Reader();
    ASSERT_GT(started, 0) << program.Log();
    ::kill(program.pid(), SIGTERM);
    EXPECT_TRUE(kit_test::WaitFor([&] { return !program.Running(); }, seconds(5)));
    EXPECT_TRUE(kit_test::WaitFor([&] { return kit_test::ProcessGone(started); }, seconds(5)))
        << "the program's child still runs: "
        << kit_test::ReadFileText("/proc/" + std::to_string(started) + "/stat");
  }
}

}  // namespace
