#pragma once
// A program started as Exec starts it (exec.h), watched while it runs, so
// that the program that started it keeps reading keys and drawing: it
// waits for the started one in short steps, and may end it at any time.
//
// A started program runs in a process group of its own, and ending it
// ends the whole group: the program and whatever it started in turn. It is
// asked first (SIGTERM), so that a program of the kit removes its
// unfinished file; after a grace time it is killed. A stop signal that
// ends the program that started it ends the group too (stop_signals.h).

#include <sys/types.h>

#include <functional>
#include <string>
#include <string_view>

namespace dos {

// Where a started program's output goes, as CP866 text with CR LF line
// ends. The text screen sets this; by default the output goes to the
// host's standard output.
void SetProgramOutput(std::function<void(std::string_view)> sink);

class RunningProgram {
 public:
  enum class Output {
    kShown,  // to the screen, as it comes (SetProgramOutput)
    kKept,   // kept for output(), nothing shown
  };

  RunningProgram() = default;
  ~RunningProgram() { stop(); }
  RunningProgram(const RunningProgram&) = delete;
  RunningProgram& operator=(const RunningProgram&) = delete;

  // Starts the program (a DOS path, or a host path) with the command tail
  // split at blanks. 0 when it runs, else the DOS error: 2 when the
  // program was not found, 3 when its directory was not, 8 when it could
  // not be started.
  int start(std::string_view program, std::string_view command_tail, Output output);

  // Waits for the program's end at most `ms` milliseconds, passing on what
  // it writes; true when it has ended (or was never started). The
  // platform's clock moves by the time waited, virtual or not, and a stop
  // signal that has come stops the waiting program here.
  bool wait(int ms);

  // Ends the program and all it started, if it still runs.
  void stop();

  bool running() const { return pid_ > 0; }
  // The exit code of the ended program; 128 + the signal that ended it.
  int exit_code() const { return exit_code_; }
  // What it wrote, when kept (CP866, CR LF), its first few kilobytes.
  const std::string& output() const { return kept_; }

 private:
  void take_output(bool drain);
  void pass_on(std::string_view bytes);
  void close_output();

  pid_t pid_ = -1;
  int output_fd_ = -1;
  Output output_ = Output::kShown;
  std::string pending_;  // the start of a UTF-8 character still to come
  std::string kept_;
  bool after_cr_ = false;
  int exit_code_ = 0;
};

}  // namespace dos
