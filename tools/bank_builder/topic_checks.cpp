/*
 * check_topic walks the problems in order, numbers them from 1 by their position and hands each
 * name and line to the helpers. All of them report into the same Findings, and a finding does not
 * end the walk, so one run lists the faults of the whole topic. Lengths are counted in bytes,
 * which are characters because the text is held in code page 866.
 */
#include "topic_checks.h"

#include <map>

#include "text_lines.h"

namespace bank {
namespace {

// Indexed by Section, so the order must follow that enum.
const char* const kSectionNames[kSectionCount] = {
    "statement", "method", "algorithm", "BASIC program", "Pascal program", "input data", "results"};

// Control characters show as odd signs on the viewers; a tab is the usual one.
void check_characters(const TextLine& line, Findings& findings) {
  for (std::size_t i = 0; i < line.text.size(); ++i) {
    // Without the cast, a platform with signed char would see the Cyrillic bytes above 127 as
    // negative and report them as control characters.
    const auto byte = static_cast<unsigned char>(line.text[i]);
    if (byte == '\t') {
      findings.error(line.origin, "column " + std::to_string(i + 1) +
                                      ": a tab; the viewers cannot show it, write blanks instead");
    } else if (byte < 32 || byte == 127) {
      findings.error(line.origin, "column " + std::to_string(i + 1) + ": control character " +
                                      std::to_string(byte) + ", which the viewers cannot show");
    }
  }
}

void check_name(const Problem& problem, int number, Findings& findings) {
  const TextLine& name = problem.name;
  check_characters(name, findings);
  // An empty name and one of blanks only end here, since the length checks below would have
  // nothing to add.
  if (name.text.find_first_not_of(' ') == std::string::npos) {
    findings.error(name.origin, "the problem has no name");
    return;
  }
  const int length = static_cast<int>(name.text.size());
  // The last 1 is the dot after the number. Problem 7 has 80 - 18 - 1 - 1 = 60 characters of room,
  // problem 12 has 59.
  const int room =
      kMaxLineLength - kTitleIndent - static_cast<int>(std::to_string(number).size()) - 1;
  if (length > room) {
    findings.error(name.origin,
                   "the name is " + std::to_string(length) +
                       " characters; in the material it follows " + std::to_string(kTitleIndent) +
                       " blanks and \"" + std::to_string(number) + ".\", and the viewers show " +
                       std::to_string(kMaxLineLength) +
                       " characters of a line, so it may have at most " + std::to_string(room));
  } else if (length > kMenuNameLength) {
    findings.warning(name.origin,
                     "the problem menu shows only the first " + std::to_string(kMenuNameLength) +
                         " characters: " + guillemets(name.text.substr(0, kMenuNameLength)));
  }
}

void check_line(const TextLine& line, Findings& findings) {
  check_characters(line, findings);
  const int length = static_cast<int>(line.text.size());
  // A line gets one length finding at most: 77 to 80 characters give the warning, 81 or more the
  // error.
  if (length > kMaxLineLength) {
    findings.error(line.origin, "the line is " + std::to_string(length) +
                                    " characters; the console copies only the first " +
                                    std::to_string(kMaxLineLength));
  } else if (length > kScreenViewerLength) {
    findings.warning(line.origin, "the line is " + std::to_string(length) +
                                      " characters; the screen viewers show " +
                                      std::to_string(kScreenViewerLength));
  }
  if (line.text.starts_with(kHeadingMark))
    findings.error(line.origin, "a line that begins with \"==\" would be read back as a heading");
}

}  // namespace

void check_topic(const Topic& topic, Findings& findings) {
  std::map<std::string, int> menu_names;  // first 30 characters -> problem number
  long text_lines = 0;
  for (std::size_t i = 0; i < topic.problems.size(); ++i) {
    const Problem& problem = topic.problems[i];
    const int number = static_cast<int>(i + 1);
    if (number > kMaxProblems)
      findings.error(problem.file, "a topic holds at most " + std::to_string(kMaxProblems) +
                                       " problems; this is problem " + std::to_string(number));
    // An incomplete problem skips the name check and the empty section warnings, but the lines it
    // does have are still checked and counted.
    if (problem.complete) check_name(problem, number, findings);
    const std::string menu_name = problem.name.text.substr(0, kMenuNameLength);
    // emplace keeps the first problem stored under a name, so a third problem with that name is
    // also reported against the first.
    const auto [it, fresh] = menu_names.emplace(menu_name, number);
    if (!fresh)
      findings.warning(problem.name.origin, "the problem menu shows the same name as for problem " +
                                                std::to_string(it->second) + ": " +
                                                guillemets(menu_name));
    // The count before this problem lets the limit be reported once, at the problem that crosses
    // it: going from 32000 to 33000 lines reports, and the next problem, starting at 33000, stays
    // silent.
    const long lines_before = text_lines;
    for (int s = 0; s < kSectionCount; ++s) {
      if (problem.complete && problem.sections[s].empty())
        findings.warning(problem.file,
                         std::string("the ") + kSectionNames[s] + " section is empty");
      for (const TextLine& line : problem.sections[s]) check_line(line, findings);
      text_lines += static_cast<long>(problem.sections[s].size());
    }
    if (lines_before <= kMaxTextLines && text_lines > kMaxTextLines)
      findings.error(problem.file, "the topic's text passes " + std::to_string(kMaxTextLines) +
                                       " lines here; the catalogue cannot number more");
  }
}

}  // namespace bank
