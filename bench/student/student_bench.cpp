// How long the student viewer's fetch takes: the command interpreter
// started, a material file of 21 pages copied from this computer's
// directory on drive F: into the current directory, and the copy opened.
// The viewer pays this once a viewing cycle, and every few seconds while it
// waits for material that has not come.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "dos/text_file.h"
#include "student/student.h"

namespace {

namespace fs = std::filesystem;

void Fetch(benchmark::State& run) {
  const fs::path room = fs::temp_directory_path() / "student_bench";
  fs::remove_all(room);
  fs::create_directories(room / "server/CLASS/PC00");
  {
    std::ofstream material(room / "server/CLASS/PC00/v0.dan", std::ios::binary);
    for (int i = 1; i <= 21 * 21; ++i) material << std::string(72, 'x') << " " << i << "\r\n";
  }
  fs::current_path(room);
  ::setenv("TIVA_DRIVE_F", (room / "server").c_str(), 1);
  ::setenv("COMSPEC", KIT_BIN_DIR "/tiva_command", 1);
  student::state.PathInst = "F:\\CLASS\\PC00";
  for (auto _ : run) {
    if (student::COPYYY() != student::CopyResult::kCopied) run.SkipWithError("the copy failed");
    dos::TextFile f4("v0.dan");
    f4.reset();
    f4.close();
  }
  fs::remove_all(room);
}
BENCHMARK(Fetch)->Unit(benchmark::kMillisecond);

}  // namespace
