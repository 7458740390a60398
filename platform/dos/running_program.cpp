#include "dos/running_program.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <vector>

#include "core/cp866.h"
#include "core/stop_signals.h"
#include "dos/clock.h"
#include "dos/command_interpreter.h"
#include "dos/dos_path.h"
#include "dos/program_groups.h"

namespace dos {
namespace {

// A program asked to end gets this long before it is killed.
constexpr int kGraceMs = 1000;
// Kept output beyond this is dropped: a screen's worth of lines.
constexpr std::size_t kMostKeptBytes = 4096;

std::function<void(std::string_view)>& Sink() {
  static std::function<void(std::string_view)> sink = [](std::string_view text) {
    const std::string utf8 = rtl::to_utf8(text);
    std::fwrite(utf8.data(), 1, utf8.size(), stdout);
    std::fflush(stdout);
  };
  return sink;
}

std::vector<std::string> SplitTail(std::string_view tail) {
  std::vector<std::string> args;
  std::string current;
  for (const char c : tail) {
    if (c == ' ' || c == '\t') {
      if (!current.empty()) args.push_back(rtl::to_utf8(current));
      current.clear();
    } else {
      current += c;
    }
  }
  if (!current.empty()) args.push_back(rtl::to_utf8(current));
  return args;
}

// How many bytes at the end of `utf8` begin a character still to come.
std::size_t IncompleteTail(std::string_view utf8) {
  for (std::size_t back = 1; back <= 3 && back <= utf8.size(); ++back) {
    const auto b = static_cast<unsigned char>(utf8[utf8.size() - back]);
    if ((b & 0xC0) == 0x80) continue;  // a continuation byte: look further back
    const std::size_t length = b >= 0xF0 ? 4 : b >= 0xE0 ? 3 : b >= 0xC0 ? 2 : 1;
    return length > back ? back : 0;
  }
  return 0;
}

int ExitCode(int status) {
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

}  // namespace

void SetProgramOutput(std::function<void(std::string_view)> sink) {
  Sink() = std::move(sink);
}

int RunningProgram::start(std::string_view program, std::string_view command_tail, Output output) {
  stop();
  output_ = output;
  kept_.clear();
  pending_.clear();
  after_cr_ = false;
  exit_code_ = 0;
  ResolvedPath resolved;
  if (const auto interpreter = InterpreterHostPath(program))
    resolved.host = *interpreter;
  else
    resolved = ResolvePath(program, PathUse::kExisting);
  if (resolved.error != 0) return resolved.error;
  std::vector<std::string> args = SplitTail(command_tail);
  args.insert(args.begin(), resolved.host.string());
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);

  int out[2];
  if (::pipe2(out, O_CLOEXEC) != 0) return 8;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, out[1], 1);
  posix_spawn_file_actions_adddup2(&actions, out[1], 2);
  pid_t pid = 0;
  const int spawned = SpawnWatched(pid, argv[0], &actions, argv.data());
  posix_spawn_file_actions_destroy(&actions);
  ::close(out[1]);
  if (spawned != 0) {
    ::close(out[0]);
    return spawned == ENOENT ? 2 : 8;
  }
  pid_ = pid;
  output_fd_ = out[0];
  ::fcntl(output_fd_, F_SETFL, O_NONBLOCK);
  return 0;
}

bool RunningProgram::wait(int ms) {
  rtl::StopIfSignalled();
  if (pid_ <= 0) return true;
  const auto began = std::chrono::steady_clock::now();
  const auto until = began + std::chrono::milliseconds(ms);
  for (;;) {
    int status = 0;
    if (::waitpid(pid_, &status, WNOHANG) == pid_) {
      Forget(pid_);
      pid_ = -1;
      exit_code_ = ExitCode(status);
      take_output(true);
      close_output();
      break;
    }
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        until - std::chrono::steady_clock::now());
    if (left.count() <= 0) break;
    // Its output, or a short rest: the end of a program that has shut its
    // output, or left it to one of its own, is not signalled on the pipe.
    // A program that has just shut it is most likely ending.
    pollfd watched{output_fd_, POLLIN, 0};
    const int step = static_cast<int>(std::min<long long>(left.count(), output_fd_ >= 0 ? 10 : 1));
    if (output_fd_ >= 0 && ::poll(&watched, 1, step) > 0)
      take_output(false);
    else if (output_fd_ < 0)
      ::poll(nullptr, 0, step);
    rtl::StopIfSignalled();
  }
  if (ClockIsVirtual())
    AdvanceVirtualClock(std::chrono::duration_cast<std::chrono::milliseconds>(
                            std::chrono::steady_clock::now() - began)
                            .count());
  return pid_ <= 0;
}

void RunningProgram::stop() {
  if (pid_ > 0) {
    int status = 0;
    EndGroup(pid_, kGraceMs, status);
    exit_code_ = ExitCode(status);
    pid_ = -1;
  }
  close_output();
}

void RunningProgram::take_output(bool drain) {
  char block[4096];
  for (;;) {
    const ssize_t got = ::read(output_fd_, block, sizeof block);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) {
      // The end of the output: nobody writes it any more.
      if (got == 0 || errno != EAGAIN) close_output();
      return;
    }
    pending_.append(block, static_cast<std::size_t>(got));
    const std::size_t whole = drain ? pending_.size() : pending_.size() - IncompleteTail(pending_);
    pass_on(std::string_view(pending_).substr(0, whole));
    pending_.erase(0, whole);
    if (!drain) return;
  }
}

// UTF-8 with LF line ends, as the screen's CP866 text with CR LF.
void RunningProgram::pass_on(std::string_view utf8) {
  if (utf8.empty()) return;
  std::string text;
  for (const char c : rtl::to_cp866(utf8)) {
    if (c == '\n' && !after_cr_) text += '\r';
    text += c;
    after_cr_ = c == '\r';
  }
  if (output_ == Output::kShown)
    Sink()(text);
  else
    kept_.append(text, 0, kMostKeptBytes - std::min(kMostKeptBytes, kept_.size()));
}

void RunningProgram::close_output() {
  if (output_fd_ < 0) return;
  if (!pending_.empty()) pass_on(pending_);
  pending_.clear();
  ::close(output_fd_);
  output_fd_ = -1;
}

}  // namespace dos
