// How long sending takes: the whole material of a full topic (24 problems,
// every section) assembled into each of twelve student computers'
// directories, and the choice of a problem for each of twenty students.
// On the headless EGA screen, in a temporary classroom.

#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "gfx/graph.h"
#include "support/console_screen.h"
#include "toolkit/chooser/transitions.h"
#include "toolkit/distribution/problem_choice.h"
#include "toolkit/state.h"

namespace {

namespace fs = std::filesystem;
using tiva::state;

constexpr int kProblems = 24, kLinesPerSection = 8, kComputers = 12;

// Topic 1: 24 problems of seven sections of 8 lines of 70 characters.
void WriteBank() {
  std::ofstream catalogue("a1.kat", std::ios::binary), names("a1.naz", std::ios::binary),
      text("a1.txt", std::ios::binary);
  int line = 1;
  for (int j = 1; j <= kProblems; ++j) {
    for (int s = 1; s <= 7; ++s) catalogue << line + (s - 1) * kLinesPerSection << ' ';
    catalogue << line + 7 * kLinesPerSection - 1 << "\r\n";
    names << "Problem " << j << "\r\n";
    for (int i = 0; i < 7 * kLinesPerSection; ++i) text << std::string(70, 'a' + i % 26) << "\r\n";
    line += 7 * kLinesPerSection;
  }
}

class Classroom {
 public:
  Classroom() {
    std::string pattern = (fs::temp_directory_path() / "distribution-bench-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) std::abort();
    dir_ = pattern;
    old_ = fs::current_path();
    fs::current_path(dir_);
    WriteBank();
    for (int n = 0; n < kComputers; ++n)
      fs::create_directory(dir_ / ((n < 10 ? "PC0" : "PC") + std::to_string(n)));
  }
  ~Classroom() {
    fs::current_path(old_);
    fs::remove_all(dir_);
  }

 private:
  fs::path dir_, old_;
};

void SendSameToAll(benchmark::State& run) {
  bench_support::StartConsoleScreen();
  const Classroom classroom;
  tiva::ResetState();
  state.t0 = "1";
  state.PathInst = "PC";
  state.User_Kol = kComputers;
  state.z0.fill(1);
  state.s0.fill(1);
  for (auto _ : run) {
    state.NumProc = 12;
    tiva::SendSameToAll();
    if (state.NumProc != 12) run.SkipWithError("a send failed");
  }
  run.SetItemsProcessed(run.iterations() * kComputers);
  graph::CloseGraph();
}
BENCHMARK(SendSameToAll)->Unit(benchmark::kMillisecond);

// Twenty students of level 1 over problems of levels 1 to 5, four each and
// the rest at 5: each search passes most problems and rises a level or two.
void ChooseForTwentyStudents(benchmark::State& run) {
  ::setenv("TIVA_SEED", "19", 1);
  tiva::ResetState();
  for (int k = 1; k <= kProblems; ++k)
    state.Level_Sloj[k] = static_cast<tiva::int16>(std::min(5, (k - 1) / 4 + 1));
  for (auto _ : run) {
    state.Level2_Sloj.fill(0);
    for (int student = 0; student < 20; ++student) {
      tiva::StartProblemSearch();
      tiva::int16 level = 1;
      tiva::ChooseProblem(level);
      state.z0[state.Off_Smeh] = 0;
    }
  }
  ::unsetenv("TIVA_SEED");
}
BENCHMARK(ChooseForTwentyStudents)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
