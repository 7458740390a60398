#pragma once
// Runs a program the checks need (a compiler, an interpreter, a compiled
// program) as a child process: in a folder of its own, with only the
// environment given, the input given on its standard input, and standard
// output and error read together. The child leads a process group of its
// own, so that when it outlasts its time or floods its output it is
// stopped with every process it started, and so is whatever it leaves
// running when it ends.

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

namespace bank {

struct ChildRun {
  enum class End { kExited, kKilledBySignal, kTimedOut, kTooMuchOutput, kNotStarted };
  End end = End::kExited;
  int code = 0;        // the exit code, the signal, or the errno of a child not started
  std::string output;  // standard output and standard error as they came
};

inline constexpr std::size_t kMostOutput = 1 << 20;

// program is a path; env holds "NAME=value" strings. limit is the
// processor time the child may use; waiting, it may take four times as
// long on the clock. Either way it is then stopped, as timed out.
ChildRun run_child(const std::filesystem::path& program, const std::vector<std::string>& args,
                   const std::filesystem::path& dir, const std::vector<std::string>& env,
                   const std::string& input, std::chrono::milliseconds limit);

// The program of that name in a folder of PATH, or an empty path.
std::filesystem::path find_on_path(const std::string& name);

}  // namespace bank
