// knight_route in a real window on a virtual X server: the squares typed
// on standard input, the keys typed into the window, and the knight's
// second of real time between its jumps.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "support/own_x_server.h"
#include "support/run_program.h"
#include "support/temp_dir.h"

namespace {

using Clock = std::chrono::steady_clock;

pid_t Spawn(const std::vector<std::string>& args, const std::vector<std::string>& env,
            const std::string& stdin_path, const std::string& stdout_path) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, stdin_path.c_str(), O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, stdout_path.c_str(), O_WRONLY | O_CREAT, 0644);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  // The variables given replace the test's own of the same name (a DISPLAY
  // of the machine's would otherwise be the one the program finds).
  std::vector<std::string> env_text = env;
  for (char** e = environ; *e != nullptr; ++e) {
    const std::string entry = *e;
    const std::string name = entry.substr(0, entry.find('=') + 1);
    if (std::none_of(env.begin(), env.end(),
                     [&](const std::string& v) { return v.rfind(name, 0) == 0; }))
      env_text.push_back(entry);
  }
  std::vector<char*> argv, envp;
  for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  for (const auto& e : env_text) envp.push_back(const_cast<char*>(e.c_str()));
  argv.push_back(nullptr);
  envp.push_back(nullptr);
  pid_t pid = -1;
  if (posix_spawnp(&pid, args[0].c_str(), &actions, nullptr, argv.data(), envp.data()) != 0)
    pid = -1;
  posix_spawn_file_actions_destroy(&actions);
  return pid;
}

// The exit code, or −1 when the process is still running at the deadline
// (it is killed then).
int WaitFor(pid_t pid, Clock::time_point deadline) {
  int status = 0;
  while (::waitpid(pid, &status, WNOHANG) == 0) {
    if (Clock::now() > deadline) {
      ::kill(pid, SIGKILL);
      ::waitpid(pid, &status, 0);
      return -1;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

class KnightRouteWindow : public kit_test::TempDir {
 protected:
  void SetUp() override {
    TempDir::SetUp();
    if (std::system("command -v Xvfb >/dev/null && command -v xdotool >/dev/null") != 0)
      GTEST_SKIP() << "Xvfb and xdotool are needed for the window test";
    server_.emplace("800x600x24", (dir() / "xvfb.log").string());
    ASSERT_FALSE(server_->display().empty()) << "the X server did not start";
  }
  void TearDown() override {
    server_.reset();
    TempDir::TearDown();
  }

  // Types keys into the program's window once it shows, as a person would.
  int type_into_window(const std::string& keys) {
    const std::string command =
        "DISPLAY=" + server_->display() +
        " timeout 20 xdotool search --sync --onlyvisible --name knight_route "
        "windowfocus --sync key --delay 50 " +
        keys + " >/dev/null 2>&1";
    return std::system(command.c_str());
  }

  std::optional<kit_test::OwnXServer> server_;
};

TEST_F(KnightRouteWindow, KeysComeFromTheWindowAndTheKnightTakesASecondAJump) {
  // From (1, 1) to (8, 8): six jumps, one a second after the key.
  put("input", "1\n1\n8\n8\n\n");
  const pid_t program = Spawn({kit_test::BinPath("knight_route")},
                              {"DISPLAY=" + server_->display(), "TIVA_DISPLAY=", "TIVA_CLOCK="},
                              (dir() / "input").string(), (dir() / "output").string());
  ASSERT_GT(program, 0);
  ASSERT_EQ(type_into_window("space"), 0);
  const auto jumps_started = Clock::now();
  ASSERT_EQ(type_into_window("Return"), 0);
  const int exit_code = WaitFor(program, Clock::now() + std::chrono::seconds(60));
  const auto elapsed = Clock::now() - jumps_started;
  EXPECT_EQ(exit_code, 0);
  // Measured from a moment after the key arrived, so a little under six;
  // a busy machine may take longer, but never less.
  EXPECT_GE(elapsed, std::chrono::milliseconds(5500));
  EXPECT_NE(get("output").find("Для завершения просмотра решения нажмите клавишу Enter. "),
            std::string::npos);
}

}  // namespace
