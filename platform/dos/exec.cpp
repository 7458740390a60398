#include "dos/exec.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <string>
#include <vector>

#include "core/cp866.h"
#include "dos/command_interpreter.h"
#include "dos/dos_path.h"

extern char** environ;

namespace dos {
namespace {

struct ExecState {
  int error = 0;
  int exit_code = 0;
  std::function<void(std::string_view)> output = [](std::string_view text) {
    const std::string utf8 = rtl::to_utf8(text);
    std::fwrite(utf8.data(), 1, utf8.size(), stdout);
    std::fflush(stdout);
  };
};

ExecState& State() {
  static ExecState state;
  return state;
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

// The started program's output, UTF-8 with LF line ends, as the screen's
// CP866 text with CR LF.
class OutputRelay {
 public:
  void add(std::string_view bytes) {
    pending_.append(bytes);
    const std::size_t whole = pending_.size() - IncompleteTail(pending_);
    send(std::string_view(pending_).substr(0, whole));
    pending_.erase(0, whole);
  }
  void finish() {
    send(pending_);
    pending_.clear();
  }

 private:
  void send(std::string_view utf8) {
    if (utf8.empty()) return;
    std::string text;
    for (const char c : rtl::to_cp866(utf8)) {
      if (c == '\n' && !after_cr_) text += '\r';
      text += c;
      after_cr_ = c == '\r';
    }
    State().output(text);
  }
  std::string pending_;
  bool after_cr_ = false;
};

}  // namespace

void SetProgramOutput(std::function<void(std::string_view)> sink) {
  State().output = std::move(sink);
}

int DosError() {
  return State().error;
}
int DosExitCode() {
  return State().exit_code;
}

void Exec(std::string_view program, std::string_view command_tail) {
  auto& state = State();
  state.error = 0;
  state.exit_code = 0;
  ResolvedPath resolved;
  if (const auto interpreter = InterpreterHostPath(program))
    resolved.host = *interpreter;
  else
    resolved = ResolvePath(program, PathUse::kExisting);
  if (resolved.error != 0) {
    state.error = resolved.error;
    return;
  }
  std::vector<std::string> args = SplitTail(command_tail);
  args.insert(args.begin(), resolved.host.string());
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);

  int out[2];
  if (::pipe2(out, O_CLOEXEC) != 0) {
    state.error = 8;
    return;
  }
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, out[1], 1);
  posix_spawn_file_actions_adddup2(&actions, out[1], 2);
  pid_t pid = 0;
  const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  ::close(out[1]);
  if (spawned != 0) {
    ::close(out[0]);
    state.error = spawned == ENOENT ? 2 : 8;
    return;
  }

  OutputRelay relay;
  char block[4096];
  for (;;) {
    const ssize_t got = ::read(out[0], block, sizeof block);
    if (got < 0 && errno == EINTR) continue;
    if (got <= 0) break;
    relay.add(std::string_view(block, static_cast<std::size_t>(got)));
  }
  relay.finish();
  ::close(out[0]);
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  state.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

}  // namespace dos
