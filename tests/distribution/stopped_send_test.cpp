// A send stopped part-way, on the headless screen over the demo bank: the
// console is held in the middle of reading the topic's text for the
// material (the text file is a named pipe the test feeds), and then
// killed. The material is made before any computer's file is begun: a
// kill the program can catch lets it finish reading, begin no file and
// end by the signal; one it cannot catch (kill -9) leaves nothing behind
// either. No computer gets a file, and the next send writes every one.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include "support/demo_classroom.h"

extern char** environ;

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// tiva: topic 3, problems 1 and 2, every section, the network, the same
// material for every computer; then back to the topic menu and out.
constexpr const char* kSendToAll =
    R"("x" Down Down Enter Ins Ins Enter Ins Ins Ins Ins Ins Ins Ins Enter wait 1 Down Down Enter)"
    R"( wait 1 Enter wait 5 Home Esc "y")";

class StoppedSend : public kit_test::DemoClassroomRun {
 protected:
  void SetUp() override {
    DemoClassroomRun::SetUp();
    for (int n = 0; n < 12; ++n) fs::create_directories(dir() / "CLASS" / PC(n));
    text_ = get("a3.txt");
    ::signal(SIGPIPE, SIG_IGN);  // the console closes the pipe when it has read enough
  }

  static std::string PC(int n) { return (n < 10 ? "PC0" : "PC") + std::to_string(n); }
  bool sent(int n) const { return fs::exists(dir() / "CLASS" / PC(n) / "v0.dan"); }
  // The names beginning with "~" in every computer's directory.
  std::vector<std::string> tilde_names() const {
    std::vector<std::string> names;
    std::error_code ec;  // the console makes and renames files meanwhile
    for (fs::recursive_directory_iterator it(dir() / "CLASS", ec), end; !ec && it != end;
         it.increment(ec))
      if (it->path().filename().string()[0] == '~')
        names.push_back(fs::relative(it->path(), dir()).string());
    return names;
  }

  // Runs the send with the topic's text file a named pipe. Once the
  // console has opened it, `stop` is sent to the console; then the text
  // file is itself again for
  // whoever opens it next, and the pipe gives the console the text. The
  // console's wait status (-1 when it could not be started).
  int run_stopped_by(int stop) {
    const fs::path text_file = dir() / "a3.txt";
    fs::remove(text_file);
    EXPECT_EQ(::mkfifo(text_file.c_str(), 0644), 0);
    put("a3.again", text_);
    const pid_t console = start();
    if (console <= 0) return -1;
    // The console has opened the pipe when a writer may open it too.
    int fd = -1;
    for (int i = 0; fd < 0 && i < 4000 && running(console); ++i) {
      fd = ::open(text_file.c_str(), O_WRONLY | O_NONBLOCK);
      if (fd < 0) std::this_thread::sleep_for(5ms);
    }
    // Not yet waited for, the console's number is its own even if it ended.
    ::kill(console, stop);
    fs::rename(dir() / "a3.again", text_file);
    if (fd >= 0) {
      // Less than a pipe holds: the write does not wait for the reader.
      ::fcntl(fd, F_SETFL, 0);
      if (::write(fd, text_.data(), text_.size()) < 0) {
      }  // the console may be gone already
      ::close(fd);
    }
    return wait_for(console);
  }

 private:
  pid_t start() {
    std::vector<std::string> env_text;
    for (char** e = environ; *e != nullptr; ++e)
      if (std::string(*e).rfind("TIVA_", 0) != 0) env_text.push_back(*e);
    for (const std::string& setting : std::vector<std::string>{
             "TIVA_DISPLAY=headless", "TIVA_CLOCK=virtual", "TIVA_ADAPTER=EGA", "TIVA_SEED=19",
             "TIVA_KEYS=" + std::string(kSendToAll), "TIVA_SCREENSHOTS=" + dir().string(),
             "TIVA_DRIVE_F=" + dir().string()})
      env_text.push_back(setting);
    std::vector<char*> envp;
    for (auto& e : env_text) envp.push_back(e.data());
    envp.push_back(nullptr);
    std::string program = kit_test::BinPath("tiva");
    char* argv[] = {program.data(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = -1;
    EXPECT_EQ(posix_spawn(&pid, argv[0], &actions, nullptr, argv, envp.data()), 0);
    posix_spawn_file_actions_destroy(&actions);
    return pid;
  }
  // Whether the console runs still, without waiting for it.
  static bool running(pid_t pid) {
    siginfo_t info{};
    return ::waitid(P_PID, pid, &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid == 0;
  }
  // The wait status; a console still running after 20 s is killed.
  static int wait_for(pid_t pid) {
    int status = 0;
    for (int i = 0; i < 2000 && ::waitpid(pid, &status, WNOHANG) == 0; ++i)
      std::this_thread::sleep_for(10ms);
    if (::waitpid(pid, &status, WNOHANG) == 0) {
      ADD_FAILURE() << "the console did not end";
      ::kill(pid, SIGKILL);
      ::waitpid(pid, &status, 0);
    }
    return status;
  }

  std::string text_;
};

TEST_F(StoppedSend, AKillDuringTheAssemblyWritesNothingAndEndsTheConsoleByTheSignal) {
  // kill -9 while the text is read: nothing was begun, nothing stays.
  const int killed = run_stopped_by(SIGKILL);
  EXPECT_TRUE(WIFSIGNALED(killed) && WTERMSIG(killed) == SIGKILL);
  for (int n = 0; n < 12; ++n) EXPECT_FALSE(sent(n)) << PC(n);
  EXPECT_EQ(tilde_names(), std::vector<std::string>{});

  // A kill it can catch: the reading ends, no file is begun, and the
  // console ends by the signal.
  const int stopped = run_stopped_by(SIGTERM);
  EXPECT_TRUE(WIFSIGNALED(stopped) && WTERMSIG(stopped) == SIGTERM) << "status " << stopped;
  for (int n = 0; n < 12; ++n) EXPECT_FALSE(sent(n)) << PC(n);
  EXPECT_EQ(tilde_names(), std::vector<std::string>{});

  // The next send writes every computer's whole file.
  const auto ran = Run("tiva", kSendToAll, "EGA", {{"TIVA_DRIVE_F", dir().string()}});
  EXPECT_EQ(ran.exit_code, 0) << ran.err;
  const std::string material = get("CLASS/PC00/v0.dan");
  EXPECT_NE(material, "");
  for (int n = 1; n < 12; ++n) EXPECT_EQ(get("CLASS/" + PC(n) + "/v0.dan"), material) << PC(n);
  EXPECT_EQ(tilde_names(), std::vector<std::string>{});
}

}  // namespace
