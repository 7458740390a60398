/*
 * Runs a problem's Pascal and BASIC programs in a scratch folder and turns each run into a verdict
 * with the place of its fault. Both checks write the program, run it through run_child on the
 * problem's input, ask run_failure whether it ended by itself, then compare its output lines with
 * expected_results. Pascal is compiled first and compared line for line; for BASIC the
 * interpreter's own text is taken out and the results are searched for in order. A check returns
 * at the first fault it meets, so the order of its steps decides which fault is told.
 */
#include "program_check.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <regex>
#include <sstream>

#include "child_run.h"
#include "text_lines.h"
#include "translated.h"

namespace bank {

using catalogue::Say;
using catalogue::tr;
namespace {

namespace fs = std::filesystem;

std::string joined(const std::vector<TextLine>& lines, const char* line_end) {
  std::string out;
  // The last line gets its line end too, so a program that reads whole lines finds the final one
  // complete.
  for (const TextLine& line : lines) out += line.text + line_end;
  return out;
}

bool write_file(const fs::path& path, const std::string& content) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << content;
  return static_cast<bool>(out);
}

std::string without_trailing_blanks(std::string line) {
  while (!line.empty() && (line.back() == ' ' || line.back() == '\r')) line.pop_back();
  return line;
}

std::string without_blanks(const std::string& line) {
  std::string out;
  for (char c : line)
    if (c != ' ' && c != '\t') out += c;
  return out;
}

// Output as lines: CRs dropped, blanks at line ends and empty last lines aside.
std::vector<std::string> output_lines(const std::string& output) {
  std::vector<std::string> lines;
  std::string line;
  for (char c : output) {
    if (c == '\n') {
      lines.push_back(without_trailing_blanks(line));
      line.clear();
    } else if (c != '\r') {
      line += c;
    }
  }
  // What follows the last line end counts as a line as well, so output that does not end in one
  // loses nothing. "7 \r\n\r\n" gives "7", "" and "", and the loop below leaves just "7".
  lines.push_back(without_trailing_blanks(line));
  while (!lines.empty() && lines.back().empty()) lines.pop_back();
  return lines;
}

// The results as the output must give them, each with its place.
std::vector<TextLine> expected_results(const Problem& problem) {
  // A copy, trimmed by the same rules as output_lines applies to the output; if the two rules
  // differed, equal texts would no longer compare equal. The origins stay with their lines, so a
  // fault can still be told at its place in the source.
  std::vector<TextLine> lines = problem.sections[kResults];
  for (TextLine& line : lines) line.text = without_trailing_blanks(line.text);
  while (!lines.empty() && lines.back().text.empty()) lines.pop_back();
  return lines;
}

Origin first_line(const Problem& problem, Section section) {
  // An empty section has no line to point at, so the finding falls back to the file as a whole.
  const auto& lines = problem.sections[section];
  return lines.empty() ? problem.file : lines.front().origin;
}

// The place of a results line the output must hold at `index`, or of the
// last results line when the output has more lines than the results.
Origin result_place(const Problem& problem, const std::vector<TextLine>& expected,
                    std::size_t index) {
  if (index < expected.size()) return expected[index].origin;
  if (!expected.empty()) return expected.back().origin;
  return first_line(problem, kResults);
}

std::string seconds(std::chrono::seconds time) {
  return Say("%s s", std::to_string(time.count()));
}

// Why a run that did not end as it should failed; empty when it ended.
std::string run_failure(const ChildRun& run, std::chrono::seconds limit) {
  switch (run.end) {
    case ChildRun::End::kTimedOut:
      return Say("did not end within %s and was stopped", seconds(limit));
    case ChildRun::End::kTooMuchOutput:
      // The shift by 20 bits divides by 1048576, which turns bytes into the MB of the message.
      return Say("printed more than %s MB and was stopped", std::to_string(kMostOutput >> 20));
    case ChildRun::End::kKilledBySignal:
      return Say("was ended by signal %s", std::to_string(run.code));
    case ChildRun::End::kNotStarted:
      // For a child that was not started, code holds an errno value; for one ended by a signal it
      // is the signal's number, and for one that exited its exit code. It can be read only
      // together with end.
      return Say("could not be started: %s", std::strerror(run.code));
    case ChildRun::End::kExited:
      return "";
  }
  return "";
}

// The same for the compiler, which is no program of the problem's.
std::string compiler_failure(const ChildRun& run) {
  switch (run.end) {
    case ChildRun::End::kTimedOut:
      return Say("not compiled: the compiler did not finish within %s and was stopped",
                 seconds(kCompilerTime));
    case ChildRun::End::kTooMuchOutput:
      return Say("not compiled: the compiler printed more than %s MB and was stopped",
                 std::to_string(kMostOutput >> 20));
    case ChildRun::End::kKilledBySignal:
      return Say("not compiled: the compiler was ended by signal %s", std::to_string(run.code));
    case ChildRun::End::kNotStarted:
      return Say("not compiled: the compiler could not be started: %s", std::strerror(run.code));
    case ChildRun::End::kExited:
      return "";
  }
  return "";
}

ProgramCheck failed(Origin where, std::string detail) {
  return {false, std::move(where), std::move(detail)};
}

// The compiler's first error, and the line of the program it names.
ProgramCheck compile_failure(const Problem& problem, const std::string& output) {
  // Group 1 is the line, group 2 the column, which may be absent, and group 3 the message:
  // "problem.pas(12,5) Error: x" gives 12, 5 and "x". The whole output line has to match.
  static const std::regex located(R"(problem\.pas\((\d+)(?:,(\d+))?\) (?:Error|Fatal): (.*))");
  std::string first_error;
  std::istringstream lines(output);
  for (std::string line; std::getline(lines, line);) {
    line = without_trailing_blanks(line);
    std::smatch match;
    if (std::regex_match(line, match, located)) {
      const auto& program = problem.sections[kPascal];
      const std::size_t number = std::stoul(match[1]);
      Origin where = first_line(problem, kPascal);
      // The program was written one section line to one file line, so the compiler's line number
      // is an index once 1 is taken off. A number past the end is held to the last line: 21 in a
      // program of 20 lines gives index 19.
      if (!program.empty()) where = program[std::min(number, program.size()) - 1].origin;
      return failed(where, match[2].matched ? Say("does not compile: column %s: %s", match[2].str(),
                                                  match[3].str())
                                            : Say("does not compile: %s", match[3].str()));
    }
    // An error without a place is only kept in reserve, because a later line that names one makes
    // a better finding and returns at once.
    if (first_error.empty() &&
        (line.find("Error:") != std::string::npos || line.find("Fatal:") != std::string::npos))
      first_error = line;
  }
  return failed(first_line(problem, kPascal),
                Say("does not compile: %s",
                    first_error.empty() ? tr("the compiler did not say why") : first_error));
}

// The program's line that an interpreter's "ERROR in line 30: ..." names,
// or the program's first line.
Origin basic_line_named(const Problem& problem, const std::string& error) {
  static const std::regex named(R"(in line (\d+))");
  std::smatch match;
  if (std::regex_search(error, match, named))
    for (const TextLine& line : problem.sections[kBasic])
      if (line.text.starts_with(match[1].str() + " ")) return line.origin;
  return first_line(problem, kBasic);
}

// The environment of a program run: nothing of the checker's own.
std::vector<std::string> bare_environment(const fs::path& scratch) {
  // PATH must name a folder that exists and stays empty; anything put into it would become a
  // command the running program could start.
  const fs::path empty = scratch / "no-programs";
  fs::create_directories(empty);
  return {"HOME=" + scratch.string(), "PATH=" + empty.string(), "LC_ALL=C"};
}

}  // namespace

Tools find_tools() {
  return {find_on_path("fpc"), find_on_path("bwbasic")};
}

ProgramCheck check_pascal(const Problem& problem, const fs::path& fpc, const fs::path& scratch) {
  if (!write_file(scratch / "problem.pas", joined(problem.sections[kPascal], "\r\n")))
    return failed(problem.file, Say("could not write the program into %s", scratch));
  // The compiler finds its parts and the linker on PATH; its HOME is the
  // scratch folder, so that no one's own settings change what it does.
  const char* path = std::getenv("PATH");
  // The compiler gets the real PATH, unlike the program it makes, which runs below with
  // bare_environment. It is given no input.
  const ChildRun compiled =
      run_child(fpc, {"-Mtp", "-v0", "problem.pas"}, scratch,
                {"HOME=" + scratch.string(), "PATH=" + std::string(path ? path : "/usr/bin:/bin"),
                 "LC_ALL=C"},
                "", kCompilerTime);
  if (const std::string why = compiler_failure(compiled); !why.empty())
    return failed(first_line(problem, kPascal), why);
  // Asked only after compiler_failure, since code is an exit code only when the compiler ended by
  // itself. Its output is searched for errors only when that code is not 0.
  if (compiled.code != 0) return compile_failure(problem, compiled.output);

  // Free Pascal names the executable after the source file without its extension, so problem.pas
  // becomes problem.
  const ChildRun ran = run_child(scratch / "problem", {}, scratch, bare_environment(scratch),
                                 joined(problem.sections[kInput], "\r\n"), kProgramTime);
  if (const std::string why = run_failure(ran, kProgramTime); !why.empty())
    return failed(first_line(problem, kPascal), why);
  const std::vector<std::string> got = output_lines(ran.output);
  const std::vector<TextLine> expected = expected_results(problem);
  for (std::size_t i = 0; i < std::max(got.size(), expected.size()); ++i) {
    if (i < got.size() && i < expected.size() && got[i] == expected[i].text) continue;
    const std::string line = std::to_string(i + 1);
    std::string detail;
    // When nothing was printed, the loop is entered only if there are results, so expected[0]
    // exists here.
    if (got.empty())
      detail = Say("nothing printed, while the results begin with the line %s",
                   guillemets(expected[0].text));
    else if (i >= got.size())
      detail = Say("the output ended at line %s, while the results have another line %s",
                   std::to_string(i), guillemets(expected[i].text));
    else if (i >= expected.size())
      detail = Say("line %s printed %s, while the results ended at line %s", line,
                   guillemets(got[i]), std::to_string(i));
    else
      detail = Say("line %s printed %s, while the results have %s", line, guillemets(got[i]),
                   guillemets(expected[i].text));
    return failed(result_place(problem, expected, i), detail);
  }
  // Looked at after the output, so a wrong line is told rather than the exit code that may have
  // come with it. A program that prints all the results but ends with another code than 0 still
  // fails.
  if (ran.code != 0)
    return failed(first_line(problem, kPascal),
                  Say("ended with exit code %s", std::to_string(ran.code)));
  return {true, {}, ""};
}

std::vector<std::string> basic_program_lines(std::string output) {
  // Cut before the text is split: the blank lines that stood before the prompt are then the end of
  // the output, and output_lines drops them.
  if (const std::size_t prompt = output.find("bwBASIC:"); prompt != std::string::npos)
    output.resize(prompt);
  std::vector<std::string> lines = output_lines(output);
  // The first blank line goes with the banner, and blank lines after it stay as the program's own.
  // Output without any blank line is left whole.
  const auto banner_end = std::find_if(lines.begin(), lines.end(), [](const std::string& line) {
    return line.find_first_not_of(" \t") == std::string::npos;
  });
  if (banner_end != lines.end()) lines.erase(lines.begin(), banner_end + 1);
  // A prompt with nothing after it has lost its blank with the line end's.
  for (std::string& line : lines) {
    while (line.starts_with("? ")) line.erase(0, 2);
    // Several INPUTs in a row leave their prompts on one line: "? ? 5" becomes "5". When the line
    // ends in a prompt, "? ?" becomes "?" in the loop above and then an empty line here.
    if (line.starts_with("?")) line.erase(0, 1);
  }
  // A program that ran out of input ends on its INPUT's prompts alone.
  while (!lines.empty() && lines.back().empty()) lines.pop_back();
  return lines;
}

ProgramCheck check_basic(const Problem& problem, const fs::path& bwbasic, const fs::path& scratch) {
  if (!write_file(scratch / "problem.bas", joined(problem.sections[kBasic], "\n")))
    return failed(problem.file, Say("could not write the program into %s", scratch));
  // INPUT reads a whole line for each variable: the input goes line by line.
  const ChildRun ran = run_child(bwbasic, {"problem.bas"}, scratch, bare_environment(scratch),
                                 joined(problem.sections[kInput], "\n"), kProgramTime);
  if (const std::string why = run_failure(ran, kProgramTime); !why.empty())
    return failed(first_line(problem, kBasic), why);
  const std::vector<std::string> got = basic_program_lines(ran.output);
  // Comes before the results are compared, so a program fails on an interpreter's error even when
  // every result line was printed.
  for (const std::string& line : got)
    if (line.find("ERROR") != std::string::npos)
      return failed(basic_line_named(problem, line),
                    Say("the interpreter reported an error: %s", guillemets(line)));
  const std::vector<TextLine> expected = expected_results(problem);
  std::size_t next = 0;  // the first output line not matched yet
  // Looks for the results as a subsequence of the output: lines between them, such as the texts of
  // INPUT prompts, are passed over. Results "A", "B" are found in the output "A", "x", "B", but
  // not in "B", "A".
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const std::string wanted = without_blanks(expected[i].text);
    std::size_t found = next;
    while (found < got.size() && without_blanks(got[found]) != wanted) ++found;
    // The search ran to the end, while next still stands just behind the last match. The line
    // there is therefore the one told as printed in place of the result.
    if (found == got.size()) {
      std::string detail = Say("the output lacks the result line %s", guillemets(expected[i].text));
      if (i > 0) detail += Say(" after the line %s", guillemets(expected[i - 1].text));
      if (next == got.size())
        detail += tr("; nothing was printed in its place");
      else if (got[next].empty())
        detail += tr("; an empty line was printed in its place");
      else
        detail += Say("; %s was printed in its place", guillemets(got[next]));
      return failed(expected[i].origin, detail);
    }
    // One output line serves one result only: a result that stands twice must be printed twice.
    next = found + 1;
  }
  return {true, {}, ""};
}

}  // namespace bank
