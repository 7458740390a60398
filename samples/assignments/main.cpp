// assignments: reads persons, items and the items each person accepts from
// "input.dat" and lists every way of giving each person a different
// acceptable item, one assignment per line, then "Все".

#include <cstdint>
#include <string>
#include <vector>

#include "assignment_search.h"
#include "core/cp866.h"
#include "core/translated.h"
#include "dos/io_error.h"
#include "dos/text_file.h"
#include "text/console_io.h"
#include "text/crt.h"

using namespace rtl::literals;

namespace {

constexpr char kInputName[] = "input.dat";
constexpr int kMaxPersons = 20;
constexpr int kMaxTries = 19;

struct Input {
  std::vector<rtl::String> persons;  // index 0 for person 1
  std::vector<rtl::String> items;    // index 0 for item 1
  assignments::Problem problem;
};

// Reads a number of line `line` that must lie in lo..hi; `fault` tells
// otherwise, with the line, the number, lo and hi.
int ReadNumber(dos::TextFile& file, int lo, int hi, int line, const char* fault) {
  std::int16_t value = 0;
  file.read(value);
  if (value < lo || value > hi)
    dos::IoError(201, kInputName,
                 rtl::Say(fault, std::to_string(line), std::to_string(value), std::to_string(lo),
                          std::to_string(hi)));
  return value;
}

Input ReadInput() {
  dos::TextFile file(kInputName);
  file.bound(dos::kShortTextMost, dos::TextOrigin::kEdited);
  file.reset();
  Input in;
  const int n = ReadNumber(file, 1, kMaxPersons, 1,
                           rtl::tr_noop("line %s: number of persons %s, %s to %s expected"));
  const int k = ReadNumber(file, 0, kMaxTries, 1,
                           rtl::tr_noop("line %s: items per person %s, %s to %s expected"));
  file.skip_line();
  for (int i = 0; i < n; ++i) in.persons.push_back(file.read_line());
  for (int i = 0; i < n; ++i) in.items.push_back(file.read_line());

  in.problem.persons = n;
  in.problem.tries = k;
  in.problem.accepted.resize(n);
  const int first_pair_line = 2 * n + 2;
  const int pair_lines = n * k;
  for (int i = 0; i < pair_lines; ++i) {
    const int line = first_pair_line + i;
    if (file.seek_eof())
      dos::IoError(
          100, kInputName,
          rtl::Fill(rtl::tr_n("line %s: end of file, %s line of a person and an item expected",
                              "line %s: end of file, %s lines of a person and an item expected",
                              pair_lines),
                    std::to_string(line), std::to_string(pair_lines)));
    const int person =
        ReadNumber(file, 1, n, line, rtl::tr_noop("line %s: person %s, %s to %s expected"));
    const int item =
        ReadNumber(file, 1, n, line, rtl::tr_noop("line %s: item %s, %s to %s expected"));
    file.skip_line();
    in.problem.accepted[person - 1].push_back(item);
  }
  file.close();
  return in;
}

// One assignment on a new line: " [person+item] " for each person.
void WriteAssignment(const Input& in, std::span<const int> items) {
  crt::WriteLn();
  for (std::size_t p = 0; p < items.size(); ++p)
    crt::Write(" [", in.persons[p], "+", in.items[items[p] - 1], "] ");
}

}  // namespace

int main() {
  crt::ClrScr();
  crt::Window(1, 1, 79, 24);
  const Input in = ReadInput();
  assignments::ForEachAssignment(in.problem,
                                 [&](std::span<const int> items) { WriteAssignment(in, items); });
  // Each assignment starts its own line, so "Все" follows the last one.
  crt::WriteLn("Все"_cp);
  return 0;
}
