/*
 * Walks a topic once, in problem order, and reports what breaks the console's limits as findings,
 * without stopping at the first. Each problem's name and each line of its sections are measured
 * separately, while two running values span the whole topic: the menu names met so far and the
 * count of text lines. Text is in code page 866, one byte per character, so string sizes are
 * compared with the limits directly.
 */
#include "topic_checks.h"

#include <map>

#include "text_lines.h"

namespace bank {
namespace {

// Indexed by Section, so the order must match that enum. The strings are only marked for
// translation here; check_topic passes them through tr() when it builds a message.
const char* const kSectionNames[kSectionCount] = {
    tr_noop("statement"),     tr_noop("method"),         tr_noop("algorithm"),
    tr_noop("BASIC program"), tr_noop("Pascal program"), tr_noop("input data"),
    tr_noop("results")};

// Control characters show as odd signs on the viewers; a tab is the usual one.
void check_characters(const TextLine& line, Findings& findings) {
  for (std::size_t i = 0; i < line.text.size(); ++i) {
    // Code page 866 puts Cyrillic letters above 127. Where char is signed they would be negative
    // and pass for control characters below 32 without this cast.
    const auto byte = static_cast<unsigned char>(line.text[i]);
    if (byte == '\t') {
      findings.error(line.origin, Say("column %s: a tab; the viewers cannot show it, write blanks "
                                      "instead",
                                      std::to_string(i + 1)));
    } else if (byte < 32 || byte == 127) {
      findings.error(line.origin,
                     Say("column %s: control character %s, which the viewers cannot show",
                         std::to_string(i + 1), std::to_string(byte)));
    }
  }
}

void check_name(const Problem& problem, int number, Findings& findings) {
  const TextLine& name = problem.name;
  check_characters(name, findings);
  if (name.text.find_first_not_of(' ') == std::string::npos) {
    findings.error(name.origin, tr("the problem has no name"));
    return;
  }
  const int length = static_cast<int>(name.text.size());
  // The last 1 is the dot after the number. Problem 7 has room for 80 - 18 - 1 - 1 = 60
  // characters, problem 12 for 59.
  const int room =
      kMaxLineLength - kTitleIndent - static_cast<int>(std::to_string(number).size()) - 1;
  if (length > room) {
    findings.error(
        name.origin,
        Say("the name is %s characters; in the material it follows %s blanks and \"%s.\", "
            "and the viewers show %s characters of a line, so it may have at most %s",
            std::to_string(length), std::to_string(kTitleIndent), std::to_string(number),
            std::to_string(kMaxLineLength), std::to_string(room)));
  } else if (length > kMenuNameLength) {
    findings.warning(name.origin, Say("the problem menu shows only the first %s characters: %s",
                                      std::to_string(kMenuNameLength),
                                      guillemets(name.text.substr(0, kMenuNameLength))));
  }
}

void check_line(const TextLine& line, Findings& findings) {
  check_characters(line, findings);
  const int length = static_cast<int>(line.text.size());
  if (length > kMaxLineLength) {
    findings.error(line.origin,
                   Say("the line is %s characters; the console copies only the first %s",
                       std::to_string(length), std::to_string(kMaxLineLength)));
  } else if (length > kScreenViewerLength) {
    findings.warning(line.origin, Say("the line is %s characters; the screen viewers show %s",
                                      std::to_string(length), std::to_string(kScreenViewerLength)));
  }
  if (line.text.starts_with(kHeadingMark))
    findings.error(line.origin,
                   tr("a line that begins with \"==\" would be read back as a heading"));
}

}  // namespace

void check_topic(const Topic& topic, Findings& findings) {
  std::map<std::string, int> menu_names;  // first 30 characters -> problem number
  long text_lines = 0;
  for (std::size_t i = 0; i < topic.problems.size(); ++i) {
    const Problem& problem = topic.problems[i];
    const int number = static_cast<int>(i + 1);
    if (number > kMaxProblems)
      findings.error(problem.file, Say("a topic holds at most %s problems; this is problem %s",
                                       std::to_string(kMaxProblems), std::to_string(number)));
    // An incomplete problem skips the name and empty-section checks, but its lines are still
    // checked and counted.
    if (problem.complete) check_name(problem, number, findings);
    const std::string menu_name = problem.name.text.substr(0, kMenuNameLength);
    // emplace keeps the first entry, so if problems 2, 5 and 9 share their first 30 characters,
    // both 5 and 9 are reported against 2.
    const auto [it, fresh] = menu_names.emplace(menu_name, number);
    if (!fresh)
      findings.warning(problem.name.origin,
                       Say("the problem menu shows the same name as for problem %s: %s",
                           std::to_string(it->second), guillemets(menu_name)));
    const long lines_before = text_lines;
    for (int s = 0; s < kSectionCount; ++s) {
      if (problem.complete && problem.sections[s].empty())
        findings.warning(problem.file, Say("the %s section is empty", tr(kSectionNames[s])));
      for (const TextLine& line : problem.sections[s]) check_line(line, findings);
      text_lines += static_cast<long>(problem.sections[s].size());
    }
    // Only the problem in which the total crosses the limit is reported: 32760 lines before it and
    // 10 in it give 32770, an error here, while the next problem already starts above the limit
    // and stays silent.
    if (lines_before <= kMaxTextLines && text_lines > kMaxTextLines)
      findings.error(problem.file,
                     Say("the topic's text passes %s lines here; the catalogue cannot "
                         "number more",
                         std::to_string(kMaxTextLines)));
  }
}

}  // namespace bank
