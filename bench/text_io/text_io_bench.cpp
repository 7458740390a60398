// How fast the platform reads text files and draws text on a terminal.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "backend/terminal/terminal_output.h"
#include "dos/text_file.h"
#include "text/text_screen.h"

namespace {

const std::string kFile = (std::filesystem::temp_directory_path() / "bench-text-io.txt").string();

void WriteFile(const std::string& line, int lines) {
  std::FILE* f = std::fopen(kFile.c_str(), "wb");
  for (int i = 0; i < lines; ++i) std::fputs((line + "\r\n").c_str(), f);
  std::fclose(f);
}

// 100,000 lines of ten numbers each, read number by number.
void ReadNumbers(benchmark::State& state) {
  WriteFile("1 22 333 4444 -5 66 777 8888 9 10", 100'000);
  for (auto _ : state) {
    dos::TextFile f(kFile);
    f.reset();
    long long sum = 0;
    while (!f.eof()) {
      int n = 0;
      f.read(n);
      sum += n;
    }
    benchmark::DoNotOptimize(sum);
  }
  state.SetItemsProcessed(state.iterations() * 1'000'000);
}
BENCHMARK(ReadNumbers)->Unit(benchmark::kMillisecond);

// 100,000 lines of 70 characters, read into strings of at most 80.
void ReadLines(benchmark::State& state) {
  WriteFile(std::string(70, 'x'), 100'000);
  for (auto _ : state) {
    dos::TextFile f(kFile);
    f.reset();
    std::size_t total = 0;
    while (!f.eof()) total += f.read_line(80).size();
    benchmark::DoNotOptimize(total);
  }
  state.SetItemsProcessed(state.iterations() * 100'000);
}
BENCHMARK(ReadLines)->Unit(benchmark::kMillisecond);

// 10,000 lines written down a full screen on a terminal (its bytes go to
// /dev/null): every line scrolls the screen.
void TerminalScrolling(benchmark::State& state) {
  const int null_fd = ::open("/dev/null", O_WRONLY);
  crt::TerminalOutput terminal(null_fd);
  auto& screen = crt::Screen();
  const std::string line = "A line of text that runs down the screen, as results do.\r\n";
  for (auto _ : state) {
    for (int i = 0; i < 10'000; ++i) {
      crt::PutText(screen, line);
      terminal.text_written(line);
    }
  }
  state.SetItemsProcessed(state.iterations() * 10'000);
  ::close(null_fd);
}
BENCHMARK(TerminalScrolling)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
