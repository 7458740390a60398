/*
 * Turns the three files of a bank back into a Topic in two stages. First the files are found and
 * read, the names counted and the catalogue lines parsed; a failure there ends read_bank with
 * nothing. Then read_problem cuts each problem's sections out of the text, and from here on faults
 * are only recorded as findings while the topic is still built. One vector of counters, used, is
 * shared by all the problems and read by report_coverage at the end, so that must come after the
 * last read_problem.
 */
#include "bank_reader.h"

#include <algorithm>
#include <sstream>

#include "core/strings.h"
#include "dos/bounded_file.h"
#include "text_lines.h"
#include "topic_checks.h"

namespace bank {
namespace {

namespace fs = std::filesystem;

bool same_ignoring_case(const std::string& a, const std::string& b) {
  return rtl::UpCaseLatin(a) == rtl::UpCaseLatin(b);
}

// The bank file with this extension, in whatever case its name is written.
fs::path find_bank_file(const fs::path& bank, const char* extension) {
  fs::path wanted = fs::path(bank).concat(extension);
  // The exact spelling wins over other cases; the directory is searched only when it is absent.
  if (fs::exists(wanted)) return wanted;
  // A bare name such as "a3.kat" has an empty parent path, which cannot be listed, so the current
  // directory is named outright.
  const fs::path dir = wanted.has_parent_path() ? wanted.parent_path() : fs::path(".");
  std::error_code error;
  for (const auto& entry : fs::directory_iterator(dir, error))
    if (same_ignoring_case(entry.path().filename().string(), wanted.filename().string()))
      return entry.path();
  // With no match, or a directory that cannot be opened, the wanted name goes back, so that the
  // caller's finding names the file that was looked for.
  return wanted;
}

// The most a bank file holds: the text's line numbers are 16-bit, so at
// most 32767 lines of 255 characters that count.
constexpr std::size_t kBankFileMost = 32767 * 257;

// The first eight numbers of a catalogue line; anything after them is ignored.
std::optional<CatalogueLine> parse_catalogue_line(const std::string& line, const Origin& at,
                                                  Findings& findings) {
  std::istringstream words(line);
  CatalogueLine numbers{};
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    std::string word;
    if (!(words >> word)) {
      findings.error(at, Say("the line holds %s numbers; it needs eight", std::to_string(i)));
      return std::nullopt;
    }
    int code = 0;
    // The signed 16-bit bounds keep the later differences and the casts of line numbers to int
    // free of overflow, and limit how many lines a section can ask for.
    numbers[i] = rtl::ValRange(word, -32768, 32767, code);
    if (code != 0) {
      findings.error(at, Say("%s is not a number of the catalogue", guillemets(word)));
      return std::nullopt;
    }
  }
  return numbers;
}

// Reads one problem's sections as the console does: from its first line on,
// strictly forward, each section as many lines as its numbers span.
// used[i] counts the problems that show text line i + 1.
Problem read_problem(const CatalogueLine& s, const std::vector<std::string>& text,
                     const std::string& text_label, const Origin& catalogue_at,
                     std::vector<int>& used, Findings& findings) {
  Problem problem;
  problem.file = catalogue_at;
  for (int k = 1; k < 8; ++k) {
    // Equal neighbours are allowed and mean an empty section. The eighth number is inclusive, so
    // it may be one lower still: 40 and 39 give 39 - 40 + 1 = 0 lines of results. Only the first
    // step back is reported.
    if (s[k] < s[k - 1] - (k == 7 ? 1 : 0)) {
      findings.error(catalogue_at,
                     Say("number %s (%s) is below number %s (%s)", std::to_string(k + 1),
                         std::to_string(s[k]), std::to_string(k), std::to_string(s[k - 1])));
      break;
    }
  }
  long line = s[0] < 1 ? 1 : s[0];
  bool past_end = false;
  for (int k = 0; k < kSectionCount; ++k) {
    const long count = k < kSectionCount - 1 ? s[k + 1] - s[k] : s[7] - s[6] + 1;
    for (long i = 0; i < count; ++i, ++line) {
      if (line > static_cast<long>(text.size())) {
        past_end = true;
        // Past the end of the text the section keeps its length with empty lines, and the single
        // error follows after the loop.
        problem.sections[k].push_back({"", {text_label, static_cast<int>(line)}});
        continue;
      }
      // As line only grows, one problem adds at most one to a counter; a count of 2 therefore
      // means two problems.
      ++used[line - 1];
      problem.sections[k].push_back({text[line - 1], {text_label, static_cast<int>(line)}});
    }
  }
  if (past_end)
    findings.error(catalogue_at, Say("the problem runs past the end of %s (%s lines)", text_label,
                                     std::to_string(text.size())));
  return problem;
}

// Text lines that no problem shows, or that two problems show, cannot be
// kept by a source that holds each problem once.
void report_coverage(const std::vector<int>& used, const std::string& text_label,
                     Findings& findings) {
  for (std::size_t i = 0; i < used.size();) {
    std::size_t end = i;
    const auto kind = [&](std::size_t at) { return std::min(used[at], 2); };  // none, one, more
    while (end < used.size() && kind(end) == kind(i)) ++end;
    if (used[i] != 1) {
      const std::string first = std::to_string(i + 1), last = std::to_string(end);
      const bool one = end - i == 1;
      findings.error({text_label, static_cast<int>(i + 1)},
                     used[i] == 0 ? (one ? Say("line %s belongs to no problem", first)
                                         : Say("lines %s to %s belong to no problem", first, last))
                     : one        ? Say("line %s belongs to more than one problem", first)
                           : Say("lines %s to %s belong to more than one problem", first, last));
    }
    i = end;
  }
}

}  // namespace

std::optional<BankReading> read_bank(const fs::path& bank, Findings& findings) {
  BankReading reading;
  for (std::size_t i = 0; i < kBankExtensions.size(); ++i) {
    const fs::path path = find_bank_file(bank, kBankExtensions[i]);
    reading.labels[i] = path.string();
    dos::BoundedRead read = dos::ReadAtMost(path, kBankFileMost);
    if (read.error != 0) {
      findings.error({path.string(), 0},
                     read.error == dos::kRefusedFile ? read.refusal : tr("cannot read the file"));
      return std::nullopt;
    }
    reading.original.content[i] = std::move(read.bytes);
  }
  const auto& [kat_label, naz_label, txt_label] = reading.labels;
  const auto catalogue = split_dos_lines(reading.original.content[0]);
  const auto names = split_dos_lines(reading.original.content[1]);
  const auto text = split_dos_lines(reading.original.content[2]);
  // The names file decides how many problems there are: catalogue lines beyond the last name are
  // not looked at, while a missing one ends the reading.
  if (names.empty() || names.size() > kMaxProblems) {
    findings.error({naz_label, 0}, Say("the file has %s names; a topic has 1 to 24 problems",
                                       std::to_string(names.size())));
    return std::nullopt;
  }
  std::vector<CatalogueLine> numbers;
  for (std::size_t j = 0; j < names.size(); ++j) {
    const Origin at{kat_label, static_cast<int>(j + 1)};
    if (j >= catalogue.size()) {
      findings.error(at, Say("the catalogue has no line for problem %s", std::to_string(j + 1)));
      return std::nullopt;
    }
    const auto line = parse_catalogue_line(catalogue[j], at, findings);
    if (!line) return std::nullopt;
    numbers.push_back(*line);
  }
  std::vector<int> used(text.size(), 0);
  for (std::size_t j = 0; j < names.size(); ++j) {
    Problem problem = read_problem(numbers[j], text, txt_label,
                                   {kat_label, static_cast<int>(j + 1)}, used, findings);
    problem.name = {names[j], {naz_label, static_cast<int>(j + 1)}};
    reading.topic.problems.push_back(std::move(problem));
  }
  report_coverage(used, txt_label, findings);
  return reading;
}

}  // namespace bank
