#pragma once
// A terminal for tests: a shell in a tmux pane of 80x30 on a tmux server
// of the test's own, typed into with send-keys and read with capture-pane,
// as a person sits at a terminal. The server ends with the object.

#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

namespace kit_test {

class TmuxSession {
 public:
  TmuxSession() : socket_("kit-test-" + std::to_string(::getpid())) {
    tmux("new-session -d -s t -x 80 -y 30 'env PS1=\"$ \" bash --norc --noprofile'");
  }
  ~TmuxSession() { tmux("kill-server"); }
  TmuxSession(const TmuxSession&) = delete;
  TmuxSession& operator=(const TmuxSession&) = delete;

  static bool Available() { return std::system("tmux -V >/dev/null 2>&1") == 0; }

  // Keys in tmux's names ("Up", "F1", "Enter", "C-c") or literal text.
  void keys(const std::string& names) { tmux("send-keys -t t " + names); }
  void type(const std::string& text) {
    std::string quoted;
    for (const char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
    tmux("send-keys -t t -l '" + quoted + "'");
  }
  void line(const std::string& command) {
    type(command);
    keys("Enter");
  }

  std::string screen() { return tmux("capture-pane -t t -p"); }

  // Waits until the screen shows `text`; false after the time limit.
  bool wait_for(const std::string& text, int limit_ms = 10000) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(limit_ms);
    while (std::chrono::steady_clock::now() < end) {
      if (screen().find(text) != std::string::npos) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
  }

 private:
  std::string tmux(const std::string& args) {
    const std::string command = "tmux -L " + socket_ + " " + args + " 2>/dev/null";
    std::string out;
    if (FILE* pipe = ::popen(command.c_str(), "r")) {
      std::array<char, 4096> block;
      while (const std::size_t got = std::fread(block.data(), 1, block.size(), pipe))
        out.append(block.data(), got);
      ::pclose(pipe);
    }
    return out;
  }

  std::string socket_;
};

}  // namespace kit_test
