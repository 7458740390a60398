#include "dos/program_groups.h"

#include <pthread.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <system_error>

#include "core/runtime_error.h"
#include "core/stop_signals.h"

extern char** environ;

namespace dos {
namespace {

// Plain data, which a signal handler reads.
volatile sig_atomic_t leaders[8] = {};

// A program of the kit removes its unfinished file and ends within a
// quarter of a second of being asked, even in a read that does not answer.
constexpr int kGraceMs = 400;

void AskAllToEnd() {
  for (const auto& leader : leaders)
    if (leader > 0) ::kill(-leader, SIGTERM);
}

void EndAll() {
  for (const auto& leader : leaders)
    if (const pid_t pid = leader; pid > 0) {
      int status = 0;
      EndGroup(pid, kGraceMs, status);
    }
}

// Whether any process of the group still runs. One that has ended but
// waits for its parent to take note (a zombie) does not count: an orphan
// waits so until the host's first process gets to it, which may take long.
bool AnyoneLeft(pid_t group) {
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator("/proc", ec)) {
    const std::string name = entry.path().filename().string();
    if (name.empty() || name[0] < '1' || name[0] > '9') continue;
    std::ifstream in(entry.path() / "stat");
    std::string stat;
    std::getline(in, stat);
    // "pid (name) state ppid pgrp ...": the name may hold blanks and brackets.
    const std::size_t after_name = stat.rfind(')');
    if (after_name == std::string::npos) continue;
    std::istringstream fields(stat.substr(after_name + 1));
    char state = 0;
    long parent = 0, process_group = 0;
    if (fields >> state >> parent >> process_group && process_group == group && state != 'Z')
      return true;
  }
  return false;
}

void Rest(long ms) {
  timespec pause{0, ms * 1000000};
  ::nanosleep(&pause, nullptr);
}

// The hooks that end the watched groups, which also start the catching of
// stop signals.
void HookOnce() {
  static const bool hooked = (rtl::AddUrgentExitHook(AskAllToEnd), true);
  (void)hooked;
  static const int exit_hook = rtl::AddExitHook(EndAll);
  (void)exit_hook;
}

void Watch(pid_t leader) {
  for (auto& slot : leaders)
    if (slot == 0) {
      slot = leader;
      return;
    }
}

}  // namespace

int SpawnWatched(pid_t& pid, const char* path, const posix_spawn_file_actions_t* actions,
                 char* const argv[]) {
  HookOnce();
  // A stop signal between the start and the watch would leave the program
  // running on its own: the signals wait until it is watched. The started
  // program begins with none of them blocked.
  sigset_t stop_signals, before, none;
  sigemptyset(&stop_signals);
  for (const int sig : {SIGINT, SIGTERM, SIGHUP, SIGALRM}) sigaddset(&stop_signals, sig);
  sigemptyset(&none);
  ::pthread_sigmask(SIG_BLOCK, &stop_signals, &before);
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETPGROUP | POSIX_SPAWN_SETSIGMASK);
  posix_spawnattr_setpgroup(&attributes, 0);
  posix_spawnattr_setsigmask(&attributes, &none);
  const int spawned = posix_spawn(&pid, path, actions, &attributes, argv, environ);
  posix_spawnattr_destroy(&attributes);
  if (spawned == 0) Watch(pid);
  ::pthread_sigmask(SIG_SETMASK, &before, nullptr);
  return spawned;
}

void Forget(pid_t leader) {
  for (auto& slot : leaders)
    if (slot == leader) slot = 0;
}

void EndGroup(pid_t leader, int grace_ms, int& status) {
  ::kill(-leader, SIGTERM);
  bool ended = false, gone = false;
  for (int waited_ms = 0; !gone && waited_ms < grace_ms; waited_ms += 5) {
    if (!ended) ended = ::waitpid(leader, &status, WNOHANG) == leader;
    // The group is gone once its leader is waited for and nobody is left in it.
    gone = ended && (::kill(-leader, 0) != 0 || !AnyoneLeft(leader));
    if (!gone) Rest(5);
  }
  if (!gone) ::kill(-leader, SIGKILL);
  if (!ended)
    while (::waitpid(leader, &status, 0) < 0 && errno == EINTR) {
    }
  Forget(leader);
}

}  // namespace dos
