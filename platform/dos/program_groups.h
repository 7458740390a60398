#pragma once
// The process groups of the programs a program has started (a command
// interpreter, a print spooler). Each started program leads a group of its
// own, so that ending the group ends what it started in turn. While one
// runs, the program that started it ends it when it stops itself: at its
// end and on a stop signal, through the exit hooks, and through the urgent
// hook when a stop cannot wait (stop_signals.h).

#include <spawn.h>
#include <sys/types.h>

namespace dos {

// posix_spawn with the program leading a group of its own, watched from
// then on; the result is posix_spawn's.
int SpawnWatched(pid_t& pid, const char* path, const posix_spawn_file_actions_t* actions,
                 char* const argv[]);

// Forgets the group of a program that was waited for.
void Forget(pid_t leader);

// Ends the group of `leader`: asked first (SIGTERM), killed when it has
// not ended after `grace_ms`. The leader is waited for; its status goes to
// `status`. The group is forgotten.
void EndGroup(pid_t leader, int grace_ms, int& status);

}  // namespace dos
