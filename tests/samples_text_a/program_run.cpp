/*
 * Runs a kit binary in a child process and collects its output and exit code. A test fills a
 * Folder, passes it to run_program with the input text, and can then read the files the program
 * left there. The streams go through files in a second Folder, so large output cannot block the
 * child as a full pipe would.
 */
#include "program_run.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "core/cp866.h"

namespace samples_test {
namespace {

std::string slurp(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

void spit(const std::filesystem::path& file, std::string_view bytes) {
  std::ofstream out(file, std::ios::binary);
  out << bytes;
}

constexpr unsigned kTimeLimitSeconds = 10;

}  // namespace

Folder::Folder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "kit_samples_XXXXXX").string();
  // mkdtemp overwrites the X's in place, so path_ is taken from pattern only afterwards.
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
  path_ = pattern;
}

Folder::~Folder() {
  // Given an error code, remove_all reports a file system failure there instead of throwing out of
  // the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

void Folder::write(std::string_view name, std::string_view bytes) const {
  spit(path_ / name, bytes);
}
std::string Folder::read(std::string_view name) const {
  return slurp(path_ / name);
}
bool Folder::has(std::string_view name) const {
  return std::filesystem::exists(path_ / name);
}

ProgramRun run_program(std::string_view program, const Folder& folder, std::string_view input) {
  // Input and output go through files beside the folder, not in it, so
  // that the program sees only the files a test puts there.
  const Folder streams;
  const auto in_file = streams.path() / "stdin";
  const auto out_file = streams.path() / "stdout";
  const auto err_file = streams.path() / "stderr";
  spit(in_file, input);
  const std::string binary = std::string(KIT_BIN_DIR) + "/" + std::string(program);

  const pid_t child = fork();
  if (child == 0) {
    const int in = open(in_file.c_str(), O_RDONLY);
    const int out = open(out_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int err = open(err_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    // The folder is entered before execl, so a relative KIT_BIN_DIR would be looked up from there.
    if (in < 0 || out < 0 || err < 0 || chdir(folder.path().c_str()) != 0) _exit(127);
    dup2(in, STDIN_FILENO);
    dup2(out, STDOUT_FILENO);
    dup2(err, STDERR_FILENO);
    alarm(kTimeLimitSeconds);  // survives exec: a program that hangs is killed
    execl(binary.c_str(), binary.c_str(), static_cast<char*>(nullptr));
    // Reached only if execl failed. _exit skips the exit handlers and stream buffers copied from
    // the parent, and the caller sees code 127.
    _exit(127);
  }
  int status = 0;
  // The output files are complete only once the child has ended, so the wait comes before reading
  // them.
  waitpid(child, &status, 0);
  ProgramRun run;
  run.out = slurp(out_file);
  run.err = slurp(err_file);
  // A program ended by a signal, such as the alarm, keeps exit_code at -1.
  if (WIFEXITED(status)) run.exit_code = WEXITSTATUS(status);
  return run;
}

std::string cp866(std::string_view utf8) {
  return rtl::to_cp866(utf8);
}

}  // namespace samples_test
