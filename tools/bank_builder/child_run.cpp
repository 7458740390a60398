#include "child_run.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <sstream>

namespace bank {
namespace {

using Clock = std::chrono::steady_clock;

// How much longer than its processor time a child may take on the clock.
constexpr int kWaitingFactor = 4;

std::vector<char*> pointers(std::vector<std::string>& strings) {
  std::vector<char*> out;
  for (std::string& s : strings) out.push_back(s.data());
  out.push_back(nullptr);
  return out;
}

}  // namespace

ChildRun run_child(const std::filesystem::path& program, const std::vector<std::string>& args,
                   const std::filesystem::path& dir, const std::vector<std::string>& env,
                   const std::string& input, std::chrono::milliseconds limit) {
  // A child that ends before reading all its input must not end the checker.
  ::signal(SIGPIPE, SIG_IGN);
  std::vector<std::string> argv_strings{program.string()};
  argv_strings.insert(argv_strings.end(), args.begin(), args.end());
  std::vector<std::string> env_strings = env;
  std::vector<char*> argv = pointers(argv_strings);
  std::vector<char*> envp = pointers(env_strings);

  int in_pipe[2], out_pipe[2];
  if (::pipe2(in_pipe, O_CLOEXEC) != 0) return {ChildRun::End::kNotStarted, errno, ""};
  if (::pipe2(out_pipe, O_CLOEXEC) != 0) {
    const int error = errno;
    ::close(in_pipe[0]);
    ::close(in_pipe[1]);
    return {ChildRun::End::kNotStarted, error, ""};
  }
  const pid_t pid = ::fork();
  if (pid < 0) {
    const int error = errno;
    for (int fd : {in_pipe[0], in_pipe[1], out_pipe[0], out_pipe[1]}) ::close(fd);
    return {ChildRun::End::kNotStarted, error, ""};
  }
  if (pid == 0) {
    ::setpgid(0, 0);
    // The limit is of processor time, so that a busy machine makes no
    // program overrun it; the kernel stops the child when it is spent.
    const auto seconds =
        static_cast<rlim_t>(std::chrono::ceil<std::chrono::seconds>(limit).count());
    const rlimit cpu{seconds, seconds + 1};
    ::setrlimit(RLIMIT_CPU, &cpu);
    ::signal(SIGPIPE, SIG_DFL);  // the child's own, not the checker's
    ::dup2(in_pipe[0], STDIN_FILENO);
    ::dup2(out_pipe[1], STDOUT_FILENO);
    ::dup2(out_pipe[1], STDERR_FILENO);
    if (::chdir(dir.c_str()) == 0) ::execve(argv[0], argv.data(), envp.data());
    ::_exit(127);
  }
  ::setpgid(pid, pid);  // as the child does, whichever comes first
  ::close(in_pipe[0]);
  ::close(out_pipe[1]);
  ::fcntl(in_pipe[1], F_SETFL, O_NONBLOCK);

  ChildRun run;
  std::size_t written = 0;
  int to_child = in_pipe[1];
  if (input.empty()) {
    ::close(to_child);
    to_child = -1;
  }
  // A child that waits rather than works is stopped by the clock instead.
  const Clock::time_point deadline = Clock::now() + kWaitingFactor * limit;
  bool output_open = true;
  while (output_open) {
    const auto left =
        std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
    if (left <= 0) {
      run.end = ChildRun::End::kTimedOut;
      break;
    }
    pollfd fds[2] = {{out_pipe[0], POLLIN, 0}, {to_child, POLLOUT, 0}};
    if (::poll(fds, to_child >= 0 ? 2 : 1, static_cast<int>(left)) < 0 && errno != EINTR) break;
    if (fds[0].revents != 0) {
      char buffer[4096];
      const ssize_t n = ::read(out_pipe[0], buffer, sizeof buffer);
      if (n > 0) run.output.append(buffer, static_cast<std::size_t>(n));
      if (n == 0 || (n < 0 && errno != EINTR && errno != EAGAIN)) output_open = false;
      if (run.output.size() > kMostOutput) {
        run.end = ChildRun::End::kTooMuchOutput;
        break;
      }
    }
    if (to_child >= 0 && fds[1].revents != 0) {
      const ssize_t n = ::write(to_child, input.data() + written, input.size() - written);
      if (n > 0) written += static_cast<std::size_t>(n);
      if ((n < 0 && errno != EAGAIN && errno != EINTR) || written == input.size()) {
        ::close(to_child);
        to_child = -1;
      }
    }
  }
  if (to_child >= 0) ::close(to_child);
  ::close(out_pipe[0]);
  int status = 0;
  // A child may close its output and go on; it too has its time only.
  while (run.end == ChildRun::End::kExited && ::waitpid(pid, &status, WNOHANG) == 0) {
    if (Clock::now() >= deadline) run.end = ChildRun::End::kTimedOut;
    ::usleep(1000);
  }
  if (run.end != ChildRun::End::kExited) {
    ::kill(-pid, SIGKILL);
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
  }
  if (run.end == ChildRun::End::kExited) {
    // What the child left running in its group ends with it.
    ::kill(-pid, SIGKILL);
    if (WIFSIGNALED(status) && (WTERMSIG(status) == SIGXCPU || WTERMSIG(status) == SIGKILL)) {
      run.end = ChildRun::End::kTimedOut;
    } else if (WIFSIGNALED(status)) {
      run.end = ChildRun::End::kKilledBySignal;
      run.code = WTERMSIG(status);
    } else {
      run.code = WEXITSTATUS(status);
    }
  }
  return run;
}

std::filesystem::path find_on_path(const std::string& name) {
  const char* path = std::getenv("PATH");
  std::istringstream folders(path != nullptr ? path : "/usr/bin:/bin");
  for (std::string folder; std::getline(folders, folder, ':');) {
    if (folder.empty()) continue;
    const std::filesystem::path candidate = std::filesystem::path(folder) / name;
    if (::access(candidate.c_str(), X_OK) == 0) return candidate;
  }
  return {};
}

}  // namespace bank
