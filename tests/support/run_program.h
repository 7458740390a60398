#pragma once
// Runs a program of the build as a child process, the way a person would
// from a shell with pipes: standard input from the given text, standard
// output and error captured through pipes. A child that does not end
// within the time limit is killed, so that a test never hangs.

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

extern char** environ;

namespace kit_test {

struct Ran {
  int exit_code = -1;  // 128 + signal when killed
  std::string out;
  std::string err;
};

struct RunOptions {
  std::string input;                                     // standard input
  std::vector<std::pair<std::string, std::string>> env;  // added or replaced variables
  std::filesystem::path dir;                             // working directory; empty: the test's
  int time_limit_ms = 20000;
};

inline RunOptions WithInput(std::string input) {
  RunOptions options;
  options.input = std::move(input);
  return options;
}
inline RunOptions WithEnv(std::string name, std::string value) {
  RunOptions options;
  options.env.emplace_back(std::move(name), std::move(value));
  return options;
}

inline std::string BinPath(const std::string& name) {
  return std::string(KIT_BIN_DIR) + "/" + name;
}

// What a program says on standard error when graphics cannot start because
// no display is named.
inline std::string NoDisplayNote(const std::string& program) {
  return program +
         ": graphics need a display, and no display is named: set DISPLAY to a running X "
         "display (or WAYLAND_DISPLAY), or TIVA_DISPLAY=headless to run without a window\n";
}

inline Ran RunProgram(const std::string& program, const std::vector<std::string>& args,
                      const RunOptions& options = {}) {
  // Standard input is a file holding the text, as in `prog < keys.txt`.
  char input_name[] = "/tmp/kit-input-XXXXXX";
  const int input_fd = ::mkstemp(input_name);
  if (::write(input_fd, options.input.data(), options.input.size()) < 0) std::perror("write");
  ::lseek(input_fd, 0, SEEK_SET);
  ::unlink(input_name);

  int out_pipe[2], err_pipe[2];
  if (::pipe(out_pipe) != 0 || ::pipe(err_pipe) != 0) return {};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, input_fd, 0);
  posix_spawn_file_actions_adddup2(&actions, out_pipe[1], 1);
  posix_spawn_file_actions_adddup2(&actions, err_pipe[1], 2);
  if (!options.dir.empty()) posix_spawn_file_actions_addchdir_np(&actions, options.dir.c_str());

  std::vector<std::string> env_text;
  for (char** e = environ; *e != nullptr; ++e) {
    const std::string entry = *e;
    bool replaced = false;
    for (const auto& [name, value] : options.env) replaced |= entry.rfind(name + "=", 0) == 0;
    if (!replaced) env_text.push_back(entry);
  }
  for (const auto& [name, value] : options.env) env_text.push_back(name + "=" + value);
  std::vector<char*> envp;
  for (auto& e : env_text) envp.push_back(e.data());
  envp.push_back(nullptr);
  std::vector<std::string> argv_text{program};
  argv_text.insert(argv_text.end(), args.begin(), args.end());
  std::vector<char*> argv;
  for (auto& a : argv_text) argv.push_back(a.data());
  argv.push_back(nullptr);

  pid_t pid = 0;
  const int spawned =
      posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  ::close(input_fd);
  ::close(out_pipe[1]);
  ::close(err_pipe[1]);
  Ran ran;
  if (spawned != 0) return ran;

  const auto deadline =
      std::chrono::steady_clock::now() + std::chrono::milliseconds(options.time_limit_ms);
  pollfd fds[2] = {{out_pipe[0], POLLIN, 0}, {err_pipe[0], POLLIN, 0}};
  std::string* into[2] = {&ran.out, &ran.err};
  int open_pipes = 2;
  while (open_pipes > 0) {
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
        deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) {
      ::kill(pid, SIGKILL);
      break;
    }
    if (::poll(fds, 2, static_cast<int>(left.count())) <= 0) continue;
    for (int i = 0; i < 2; ++i) {
      if (fds[i].fd < 0 || !(fds[i].revents & (POLLIN | POLLHUP))) continue;
      char block[4096];
      const ssize_t got = ::read(fds[i].fd, block, sizeof block);
      if (got > 0) {
        into[i]->append(block, static_cast<std::size_t>(got));
      } else {
        ::close(fds[i].fd);
        fds[i].fd = -1;
        --open_pipes;
      }
    }
  }
  for (auto& p : fds)
    if (p.fd >= 0) ::close(p.fd);
  int status = 0;
  ::waitpid(pid, &status, 0);
  ran.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return ran;
}

// Runs the kit's program `name` in `dir` as a user would from a pipe, with
// `input` typed, the clock virtual and the random generator fixed; `env`
// adds or overrides settings.
inline Ran RunKitProgram(const std::string& name, const std::filesystem::path& dir,
                         std::string input, const std::map<std::string, std::string>& env = {}) {
  RunOptions options;
  options.input = std::move(input);
  options.dir = dir;
  std::map<std::string, std::string> settings{{"TIVA_CLOCK", "virtual"}, {"TIVA_SEED", "12345"}};
  for (const auto& [setting, value] : env) settings[setting] = value;
  options.env.assign(settings.begin(), settings.end());
  return RunProgram(BinPath(name), {}, options);
}

// Runs the kit's tool `name` with arguments in `dir`, with no input.
inline Ran RunKitTool(const std::string& name, const std::filesystem::path& dir,
                      const std::vector<std::string>& args) {
  RunOptions options;
  options.dir = dir;
  return RunProgram(BinPath(name), args, options);
}

}  // namespace kit_test
