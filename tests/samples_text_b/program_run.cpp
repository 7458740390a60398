/*
 * Runs a binary in a child process with its three standard streams tied to files, waits for it and
 * hands back what it wrote with its exit code. RunProgram and RunTool only choose the binary,
 * arguments and settings; both pass through Run. Files instead of pipes mean that a child with
 * much output cannot block while the parent waits. Run keeps these files in a ScratchDir of its
 * own, the same class that tests use for the program's directory.
 */
#include "program_run.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <vector>

namespace kit_test {
namespace {

// A file that cannot be opened gives an empty string and no error, so use ScratchDir::exists to
// tell a missing file from an empty one.
std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void WriteFile(const std::filesystem::path& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary);
  out << bytes;
  if (!out) throw std::runtime_error("cannot write " + path.string());
}

// A program that hangs is stopped after this long, so a test fails instead.
constexpr unsigned kTimeLimitSeconds = 20;

RunResult Run(const std::string& binary, const std::vector<std::string>& args,
              const std::filesystem::path& dir, const std::string& input,
              const std::map<std::string, std::string>& env) {
  // The stream files live outside `dir`, so a test that counts the entries of its directory does
  // not find them there.
  ScratchDir streams;
  const auto in_path = streams.path() / "stdin", out_path = streams.path() / "stdout",
             err_path = streams.path() / "stderr";
  WriteFile(in_path, input);

  std::vector<std::string> argv_text{binary};
  argv_text.insert(argv_text.end(), args.begin(), args.end());
  // The pointers lead into argv_text, which must stay unchanged until execv; the null at the end
  // is how execv finds the end of the list.
  std::vector<char*> argv;
  for (auto& a : argv_text) argv.push_back(a.data());
  argv.push_back(nullptr);

  const pid_t pid = fork();
  if (pid == 0) {
    const int in = open(in_path.c_str(), O_RDONLY);
    const int out = open(out_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int err = open(err_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (in < 0 || out < 0 || err < 0 || dup2(in, 0) < 0 || dup2(out, 1) < 0 || dup2(err, 2) < 0 ||
        chdir(dir.c_str()) != 0)
      _exit(127);
    for (const auto& [name, value] : env) setenv(name.c_str(), value.c_str(), 1);
    // The alarm survives execv, and its signal ends a program that does not handle it.
    alarm(kTimeLimitSeconds);
    // The child has already changed to `dir`, so a relative path in `binary` would be looked up
    // there.
    execv(binary.c_str(), argv.data());
    // Reached only when execv fails. _exit leaves without running the test process's exit handlers
    // or flushing its copied buffers a second time.
    _exit(127);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  RunResult result;
  result.out = ReadFile(out_path);
  result.err = ReadFile(err_path);
  // A normal exit 5 gives 5; a death by signal gives 128 plus its number, as in a shell, so signal
  // 9 gives 137.
  result.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return result;
}

}  // namespace

ScratchDir::ScratchDir() {
  // mkdtemp replaces the X's in this very string, so afterwards `pattern` is the name of the new
  // directory.
  std::string pattern = (std::filesystem::temp_directory_path() / "kit_test.XXXXXX").string();
  if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a scratch directory");
  path_ = pattern;
}

ScratchDir::~ScratchDir() {
  // With an error code argument a failed removal is not thrown out of the destructor.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

void ScratchDir::write(const std::string& name, const std::string& bytes) const {
  WriteFile(path_ / name, bytes);
}

std::string ScratchDir::read(const std::string& name) const {
  return ReadFile(path_ / name);
}

bool ScratchDir::exists(const std::string& name) const {
  return std::filesystem::exists(path_ / name);
}

RunResult RunProgram(const std::string& program, const std::filesystem::path& dir,
                     const std::string& input, const std::map<std::string, std::string>& env) {
  std::map<std::string, std::string> settings{{"TIVA_SEED", "12345"}, {"TIVA_CLOCK", "virtual"}};
  // The caller's values come second and replace a default of the same name: passing only TIVA_SEED
  // keeps the virtual clock.
  for (const auto& [name, value] : env) settings[name] = value;
  return Run(std::string(KIT_BIN_DIR) + "/" + program, {}, dir, input, settings);
}

RunResult RunTool(const std::string& tool, const std::filesystem::path& dir,
                  const std::vector<std::string>& args) {
  return Run(std::string(KIT_BIN_DIR) + "/" + tool, args, dir, "", {});
}

}  // namespace kit_test
