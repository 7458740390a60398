#pragma once
// A virtual X server of the test's own: Xvfb picks a free display itself
// and names it on a pipe once it takes clients (-displayfd), so that tests
// running side by side, or a server left over from elsewhere, never meet.
// It is ended by its PID when the OwnXServer goes.

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace kit_test {

class OwnXServer {
 public:
  // `screen` as Xvfb takes it, WIDTHxHEIGHTxDEPTH; the server's own
  // messages go to `log`.
  OwnXServer(const std::string& screen, const std::string& log) {
    int ready[2];
    if (::pipe(ready) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    posix_spawn_file_actions_adddup2(&actions, ready[1], 3);
    std::vector<std::string> args{"Xvfb", "-displayfd", "3",         "-screen",
                                  "0",    screen,       "-nolisten", "tcp"};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    if (posix_spawnp(&pid_, "Xvfb", &actions, nullptr, argv.data(), environ) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
    ::close(ready[1]);
    std::string number;
    pollfd wait_ready{ready[0], POLLIN, 0};
    char c = 0;
    while (pid_ > 0 && ::poll(&wait_ready, 1, 10000) > 0 && ::read(ready[0], &c, 1) == 1 &&
           c != '\n')
      number += c;
    ::close(ready[0]);
    if (!number.empty()) display_ = ":" + number;
  }
  OwnXServer(const OwnXServer&) = delete;
  OwnXServer& operator=(const OwnXServer&) = delete;

  ~OwnXServer() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGTERM);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
    while (::waitpid(pid_, nullptr, WNOHANG) == 0) {
      if (std::chrono::steady_clock::now() > deadline) {
        ::kill(pid_, SIGKILL);
        ::waitpid(pid_, nullptr, 0);
        break;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  }

  // The display's name, ":N"; empty when the server did not start.
  const std::string& display() const { return display_; }

 private:
  pid_t pid_ = -1;
  std::string display_;
};

}  // namespace kit_test
