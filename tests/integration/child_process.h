#pragma once
// A server or file system program that a test starts and owns: it runs in
// a process group of its own, with its output in a log file, and the whole
// group is stopped when the object goes, however the test ends. Should the
// test process itself be killed, the program gets SIGTERM from the kernel.

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

extern char** environ;

namespace kit_test {

// Variables added to a program's environment, or replacing its own.
using Environment = std::vector<std::pair<std::string, std::string>>;

// The full path of the program `name` on PATH or in the system folders
// that root's PATH has; empty when there is none.
inline std::filesystem::path FindProgram(const std::string& name) {
  const char* path = std::getenv("PATH");
  std::stringstream folders(std::string(path != nullptr ? path : "") + ":/usr/sbin:/sbin");
  for (std::string folder; std::getline(folders, folder, ':');) {
    if (folder.empty()) continue;
    const std::filesystem::path candidate = std::filesystem::path(folder) / name;
    if (::access(candidate.c_str(), X_OK) == 0) return candidate;
  }
  return {};
}

inline std::string ReadFileText(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class ChildProcess {
 public:
  // Runs in the child before the program starts, such as entering a
  // namespace: nothing when done, else why it failed, which goes to the
  // log before the child ends with exit code 127.
  using Preparation = std::function<std::string()>;

  ChildProcess(const std::vector<std::string>& argv, const std::filesystem::path& log,
               const Environment& env = {}, const Preparation& prepare = {})
      : log_(log) {
    std::vector<std::string> env_text;
    for (char** e = environ; *e != nullptr; ++e) {
      const std::string entry = *e;
      bool replaced = false;
      for (const auto& [name, value] : env) replaced |= entry.rfind(name + "=", 0) == 0;
      if (!replaced) env_text.push_back(entry);
    }
    for (const auto& [name, value] : env) env_text.push_back(name + "=" + value);
    std::vector<char*> envp, args;
    for (auto& e : env_text) envp.push_back(e.data());
    envp.push_back(nullptr);
    std::vector<std::string> argv_text = argv;
    for (auto& a : argv_text) args.push_back(a.data());
    args.push_back(nullptr);

    const int log_fd = ::open(log.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    const pid_t parent = ::getpid();
    pid_ = ::fork();
    if (pid_ == 0) {
      ::setpgid(0, 0);
      ::prctl(PR_SET_PDEATHSIG, SIGTERM);
      if (::getppid() != parent) ::_exit(127);
      const int null_fd = ::open("/dev/null", O_RDONLY);
      ::dup2(null_fd, 0);
      ::dup2(log_fd, 1);
      ::dup2(log_fd, 2);
      if (const std::string failed = prepare ? prepare() : ""; !failed.empty()) {
        const std::string line = failed + "\n";
        [[maybe_unused]] const ssize_t written = ::write(2, line.data(), line.size());
        ::_exit(127);
      }
      ::execve(args[0], args.data(), envp.data());
      ::_exit(127);
    }
    if (log_fd >= 0) ::close(log_fd);
  }
  ~ChildProcess() { Stop(); }
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  pid_t pid() const { return pid_; }
  // Whether the program still runs (it is not reaped, so its number stays its own).
  bool Running() const {
    if (pid_ <= 0) return false;
    siginfo_t info{};
    return ::waitid(P_PID, pid_, &info, WEXITED | WNOHANG | WNOWAIT) == 0 && info.si_pid == 0;
  }
  std::string Log() const { return ReadFileText(log_); }

  // How the program ended: its exit code, or the signal that ended it.
  struct Ending {
    bool by_signal = false;
    int code = 0;
  };
  // Nothing while it runs (it is left unreaped).
  std::optional<Ending> Ended() const {
    siginfo_t info{};
    if (pid_ <= 0 || ::waitid(P_PID, pid_, &info, WEXITED | WNOHANG | WNOWAIT) != 0 ||
        info.si_pid == 0)
      return std::nullopt;
    return Ending{info.si_code != CLD_EXITED, info.si_status};
  }

  // SIGTERM to the group, SIGKILL to whatever of it is left after a grace
  // time; waits for the program itself.
  void Stop() {
    if (pid_ <= 0) return;
    ::kill(-pid_, SIGTERM);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (Running() && std::chrono::steady_clock::now() < deadline)
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    ::kill(-pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
    pid_ = -1;
  }

 private:
  std::filesystem::path log_;
  pid_t pid_ = -1;
};

// Waits up to `limit` for `ready` to hold, checking every 50 ms.
inline bool WaitFor(const std::function<bool()>& ready, std::chrono::milliseconds limit) {
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (!ready()) {
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return true;
}

}  // namespace kit_test
