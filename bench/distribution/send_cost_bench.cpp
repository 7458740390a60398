// What a send costs against its honest limit: the whole topic sent the
// same to every computer of a classroom by the kit (SendSameToAll, on the
// headless EGA screen), and the same bytes written by the same steps in
// plain C (send_limit.c), in turns in the same run.
//
//   send_cost_bench CLASSROOM REPETITIONS SIZE:COMPUTERS ...
//
// CLASSROOM is a host folder (a local disk, or a share's mount) that gets
// the computers' folders PC00, PC01, …; SIZE is "small" (a material of
// about 23 KB) or "large" (about 2.56 MB). Prints a table row for each
// case: the material's size, the computers, the medians of the kit and
// of the limit, and their ratio.

#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "distribution/send_limit.h"
#include "gfx/graph.h"
#include "support/console_screen.h"
#include "support/topic_bank.h"
#include "toolkit/chooser/transitions.h"
#include "toolkit/distribution/computer_part.h"
#include "toolkit/state.h"

namespace {

namespace fs = std::filesystem;
using tiva::state;

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

double Seconds(std::chrono::steady_clock::duration d) {
  return std::chrono::duration<double>(d).count();
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t n = values.size();
  return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

// The kit's send to `computers` computers; its time in seconds.
double KitSend(int computers) {
  state.User_Kol = static_cast<tiva::int16>(computers);
  state.NumProc = 12;
  const auto start = std::chrono::steady_clock::now();
  tiva::SendSameToAll();
  const double seconds = Seconds(std::chrono::steady_clock::now() - start);
  if (state.NumProc != 12) {
    std::fprintf(stderr, "the kit's send failed at computer %d\n", state.T);
    std::exit(1);
  }
  return seconds;
}

double LimitSend(const std::vector<const char*>& dirs, const std::string& bytes) {
  const auto start = std::chrono::steady_clock::now();
  if (send_limit(dirs.data(), static_cast<int>(dirs.size()), bytes.data(), bytes.size()) != 0) {
    std::perror("the limit's send");
    std::exit(1);
  }
  return Seconds(std::chrono::steady_clock::now() - start);
}

void RunCase(const fs::path& classroom, int repetitions, const std::string& size, int computers,
             const fs::path& bank_dir) {
  const int lines = size == "large" ? 185 : 1;
  const fs::path bank = bank_dir / size;
  fs::create_directories(bank);
  fs::current_path(bank);
  // Names of 80 letters, as the title line holds them.
  bench_support::WriteTopicBank(lines, 80, " " + std::string(68, '-'));
  std::vector<std::string> dir_names;
  for (int n = 0; n < computers; ++n) {
    dir_names.push_back((classroom / ("PC" + tiva::ComputerPart(n))).string());
    fs::create_directories(dir_names.back());
  }
  std::vector<const char*> dirs;
  for (const std::string& name : dir_names) dirs.push_back(name.c_str());

  // A first send makes the material the limit writes.
  KitSend(computers);
  const std::string bytes = ReadFile(fs::path(dir_names.front()) / "v0.dan");
  std::vector<double> kit, limit;
  for (int i = 0; i < repetitions; ++i) {
    // In turns, each first every other time.
    if (i % 2 == 0) kit.push_back(KitSend(computers));
    limit.push_back(LimitSend(dirs, bytes));
    if (i % 2 == 1) kit.push_back(KitSend(computers));
  }
  if (ReadFile(fs::path(dir_names.back()) / "v0.dan") != bytes) {
    std::fprintf(stderr, "the last computer's material differs\n");
    std::exit(1);
  }
  const double kit_s = Median(kit), limit_s = Median(limit);
  std::printf("| %.1f KB | %d | %.3f s | %.3f s | %.2f |\n", bytes.size() / 1e3, computers, kit_s,
              limit_s, kit_s / limit_s);
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr, "usage: %s CLASSROOM REPETITIONS SIZE:COMPUTERS ...\n", argv[0]);
    return 2;
  }
  const fs::path classroom = fs::absolute(argv[1]);
  const int repetitions = std::atoi(argv[2]);
  std::string bank_pattern = (fs::temp_directory_path() / "send-cost-bank-XXXXXX").string();
  if (::mkdtemp(bank_pattern.data()) == nullptr) return 1;
  ::setenv("TIVA_DRIVE_F", classroom.c_str(), 1);
  bench_support::StartConsoleScreen();
  tiva::ResetState();
  state.t0 = "1";
  state.PathInst = "F:\\PC";
  state.z0.fill(1);
  state.s0.fill(1);
  std::printf("| material | computers | kit | limit | kit/limit |\n|---|---|---|---|---|\n");
  for (int i = 3; i < argc; ++i) {
    const std::string spec = argv[i];
    const std::size_t colon = spec.find(':');
    RunCase(classroom, repetitions, spec.substr(0, colon), std::atoi(spec.c_str() + colon + 1),
            bank_pattern);
  }
  graph::CloseGraph();
  fs::current_path("/");
  fs::remove_all(bank_pattern);
  return 0;
}
