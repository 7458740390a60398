// How long sending takes: the whole material of a full topic (24 problems,
// every section) assembled into each of twelve student computers'
// directories, and the choice of a problem for each of twenty students.
// On the headless EGA screen, in a temporary classroom. And what the
// group's files cost when a line is huge: a 300 MB line read in bounded
// memory.

#include <benchmark/benchmark.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "gfx/graph.h"
#include "support/console_screen.h"
#include "support/topic_bank.h"
#include "toolkit/chooser/transitions.h"
#include "toolkit/distribution/group_files.h"
#include "toolkit/distribution/problem_choice.h"
#include "toolkit/state.h"

namespace {

namespace fs = std::filesystem;
using tiva::state;

constexpr int kProblems = 24, kLinesPerSection = 8, kComputers = 12;

class Classroom {
 public:
  Classroom() {
    std::string pattern = (fs::temp_directory_path() / "distribution-bench-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) std::abort();
    dir_ = pattern;
    old_ = fs::current_path();
    fs::current_path(dir_);
    bench_support::WriteTopicBank(kLinesPerSection, 70);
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

// The largest resident size of the process so far, in megabytes.
double PeakResidentMb() {
  rusage usage{};
  ::getrusage(RUSAGE_SELF, &usage);
  return static_cast<double>(usage.ru_maxrss) / 1024.0;
}

// A file of one line: `head`, then 300 MB of `fill`, then `tail`; written
// in pieces, so that making it costs no memory.
void WriteHugeLine(const fs::path& name, const std::string& head, char fill,
                   const std::string& tail) {
  std::ofstream out(name, std::ios::binary);
  out << head;
  const std::string piece(1 << 20, fill);
  for (int i = 0; i < 300; ++i) out << piece;
  out << tail;
}

// Reads the group's files of 300 MB lines: the difficulty file of numbers
// (its first 24 are taken), the difficulty file of a line of blanks before
// its only number (the line is skipped to its end) and a group file whose student
// line runs on for 300 MB. The peak resident size is counted afterwards.
void ReadHugeGroupFiles(benchmark::State& run) {
  const fs::path dir = fs::temp_directory_path() / ("group-bench-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  std::string numbers;
  for (int i = 0; i < 1000; ++i) numbers += "1 ";
  WriteHugeLine(dir / "a1.sl", numbers, ' ', "\r\n");
  WriteHugeLine(dir / "a2.sl", "", ' ', "\r\n3\r\n");
  WriteHugeLine(dir / "a3.dif", "Ivanov              1 05", ' ', "\r\n");
  const double before_mb = PeakResidentMb();
  const int which = static_cast<int>(run.range(0));
  for (auto _ : run) {
    bool ok = false;
    if (which == 0) ok = tiva::ReadDifficultyFile((dir / "a1.sl").string()).levels.size() == 24;
    if (which == 1) ok = tiva::ReadDifficultyFile((dir / "a2.sl").string()).levels.size() == 1;
    if (which == 2) ok = tiva::ReadGroupFile((dir / "a3.dif").string()).students.size() == 1;
    if (!ok) run.SkipWithError("the file was not read as expected");
  }
  run.counters["peak_growth_MB"] = PeakResidentMb() - before_mb;
  fs::remove_all(dir);
}
BENCHMARK(ReadHugeGroupFiles)
    ->ArgName("file")
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
