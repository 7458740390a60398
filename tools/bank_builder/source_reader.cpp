/*
 * Reads a topic's folder of UTF-8 problem files into a Topic whose texts are in code page 866.
 * read_topic_source orders the files by number, checks that the numbers run without gaps and hands
 * each content to parse_problem, which walks the lines once and sorts them into name, level and
 * sections. Faults go into the shared Findings and reading goes on, so one run tells as many as it
 * can. The Topic that comes back may therefore be incomplete, and callers must ask the findings
 * for errors before they use it.
 */
#include "source_reader.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <optional>

#include "core/cp866.h"
#include "dos/bounded_file.h"
#include "text_lines.h"

namespace bank {
namespace {

std::string code_point_name(char32_t cp) {
  char buffer[16];
  // At least four digits, so 0x416 gives "U+0416"; even eight hex digits would fit the buffer.
  std::snprintf(buffer, sizeof buffer, "U+%04X", static_cast<unsigned>(cp));
  return buffer;
}

// The code page 866 form of a UTF-8 line; reports bytes that are not UTF-8
// and characters the code page lacks, by column.
std::string to_bank_text(std::string_view utf8, const Origin& at, Findings& findings) {
  std::string out;
  std::size_t pos = 0;
  for (int column = 1; pos < utf8.size(); ++column) {
    const std::size_t start = pos;
    // Moves pos behind the character it read, so column counts characters while pos counts bytes.
    // After a two-byte letter at the start of a line, column is 2 and pos is 2.
    const char32_t cp = rtl::decode_utf8(utf8, pos);
    const int byte = cp == 0xFFFD ? -1 : rtl::unicode_to_cp866(cp);
    if (byte >= 0) {
      out += static_cast<char>(byte);
      continue;
    }
    out += '?';
    if (cp == 0xFFFD) {
      findings.error(at, Say("column %s: bytes that are not UTF-8 text; save the file as UTF-8",
                             std::to_string(column)));
    } else {
      findings.error(
          at, Say("column %s: the character «%s» (%s) has no place in code page 866",
                  std::to_string(column), utf8.substr(start, pos - start), code_point_name(cp)));
    }
  }
  return out;
}

std::string_view without_trailing_blanks(std::string_view line) {
  while (line.ends_with(' ')) line.remove_suffix(1);
  return line;
}

bool is_heading_line(std::string_view line) {
  return line.starts_with(kHeadingMark);
}

// The section a heading line opens, or -1; blanks after the heading are allowed.
int heading_index(std::string_view line) {
  line = without_trailing_blanks(line);
  const auto it = std::find(kHeadings.begin(), kHeadings.end(), line);
  return it == kHeadings.end() ? -1 : static_cast<int>(it - kHeadings.begin());
}

std::string heading_list() {
  std::string out = "«" + std::string(kLevelHeading) + "»";
  for (auto heading : kHeadings) out += ", «" + std::string(heading) + "»";
  return out;
}

// The most a problem's source holds: the bank's text has at most 32767
// lines, of 80 letters of two bytes at most in UTF-8.
constexpr std::size_t kProblemSourceMost = 32767 * 162;

// The problem number a file name begins with, or 0.
int file_number(const std::string& name) {
  // Takes three digits at most: "03.txt" gives 3, and "a.txt" gives 0, which read_topic_source
  // reports as a name without a number.
  int number = 0;
  for (std::size_t i = 0;
       i < name.size() && i < 3 && std::isdigit(static_cast<unsigned char>(name[i])); ++i)
    number = number * 10 + (name[i] - '0');
  return number;
}

// The level from the lines under its heading: one line, one of the digits
// 1 to 5, blank lines and blanks around the digit aside.
void read_level(const Origin& heading, const std::vector<std::pair<std::string, Origin>>& lines,
                Problem& problem, Findings& findings) {
  const std::string low = std::to_string(kLowestLevel), high = std::to_string(kHighestLevel);
  if (lines.empty()) {
    findings.error(heading, Say("the level is missing: write one number from %s to %s on the line "
                                "under the heading",
                                low, high));
    return;
  }
  if (lines.size() > 1) {
    findings.error(lines[1].second, tr("the level takes one line; this is another"));
    return;
  }
  const std::string& text = lines[0].first;
  // Always finds something, because parse_problem collects only lines that hold more than blanks;
  // substr would throw on a start past the end.
  const std::size_t start = text.find_first_not_of(' ');
  const std::string value(without_trailing_blanks(std::string_view(text).substr(start)));
  // The length is compared first, so "05" and "3 4" are refused rather than read by their first
  // character.
  if (value.size() == 1 && value[0] >= '0' + kLowestLevel && value[0] <= '0' + kHighestLevel) {
    problem.level = value[0] - '0';
    return;
  }
  findings.error(lines[0].second,
                 Say("the level is a whole number from %s to %s, not «%s»", low, high, value));
}

}  // namespace

Problem parse_problem(const std::string& file_label, std::string_view content, Findings& findings) {
  Problem problem;
  problem.file = {file_label, 0};
  const std::vector<std::string> lines = split_source_lines(content);
  if (lines.empty()) {
    findings.error(problem.file,
                   tr("the file is empty; its first line must be the problem's name"));
    problem.complete = false;
    return problem;
  }
  // Findings count lines from 1, while the vector counts from 0; the loop below adds 1 for the
  // same reason.
  const Origin name_at{file_label, 1};
  if (is_heading_line(lines[0])) {
    findings.error(name_at, tr("the first line must be the problem's name, not a heading"));
    problem.complete = false;
  }
  problem.name = {to_bank_text(lines[0], name_at, findings), name_at};

  int section = -1;  // none opened yet
  std::optional<Origin> level_heading;
  bool in_level = false;
  std::vector<std::pair<std::string, Origin>> level_lines;  // the lines under it, not blank
  for (std::size_t i = 1; i < lines.size(); ++i) {
    const Origin at{file_label, static_cast<int>(i + 1)};
    const std::string& line = lines[i];
    // Must be tested before the section headings: heading_index searches kHeadings alone and would
    // report the level's heading as unknown.
    if (is_heading_line(line) && without_trailing_blanks(line) == kLevelHeading) {
      if (section >= 0 || level_heading) {
        findings.error(at, Say("the heading «%s» stands once, right after the name and before «%s»",
                               line, kHeadings[0]));
      } else {
        level_heading = at;
        in_level = true;
      }
      continue;
    }
    if (in_level && !is_heading_line(line)) {
      // Lines under the level's heading are kept unconverted and without the blank ones, which
      // read_level relies on.
      if (line.find_first_not_of(' ') != std::string::npos) level_lines.emplace_back(line, at);
      continue;
    }
    in_level = false;
    if (is_heading_line(line)) {
      const int index = heading_index(line);
      // Only the heading right after the open section keeps the problem complete. This one test
      // covers an unknown heading (-1), a repeated one and a skipped one.
      if (index != section + 1) problem.complete = false;
      if (index < 0) {
        findings.error(at, Say("unknown heading «%s»; the headings are %s", line, heading_list()));
      } else if (index <= section) {
        findings.error(at, Say("heading «%s» comes again or out of order", line));
      } else {
        // With section 1 open and heading 3 met, heading 2 is told as missing and section becomes
        // 3, so the lines that follow go where their own heading says. After an unknown or
        // repeated heading section stays as it was, and the lines join the section still open.
        if (index != section + 1)
          findings.error(at,
                         Say("heading «%s» is missing before «%s»", kHeadings[section + 1], line));
        section = index;
      }
      continue;
    }
    if (section < 0) {
      if (!line.empty()) {
        findings.error(
            at, Say("text before the heading «%s»; only the name stands above it", kHeadings[0]));
        problem.complete = false;
      }
      continue;
    }
    // Blank lines inside a section are kept, since they are part of the text.
    problem.sections[section].push_back({to_bank_text(line, at, findings), at});
  }
  // Also true when no heading came at all: section is then -1 and the first heading is named. The
  // finding is placed at the file's last line.
  if (section < kSectionCount - 1) {
    problem.complete = false;
    findings.error(
        {file_label, static_cast<int>(lines.size())},
        Say("the file ends before the heading «%s»; every problem has all seven sections",
            kHeadings[section + 1]));
  }
  if (level_heading) {
    read_level(*level_heading, level_lines, problem, findings);
  } else {
    // Only a missing heading gets the assumed level; a heading with a bad value under it is an
    // error from read_level. The warning is held back for an incomplete problem, which has its
    // errors already.
    problem.level = kAssumedLevel;
    if (problem.complete)
      findings.warning(name_at, Say("no heading «%s» after the name; the problem is given level %s",
                                    kLevelHeading, std::to_string(kAssumedLevel)));
  }
  return problem;
}

Topic read_topic_source(const std::filesystem::path& dir, Findings& findings) {
  Topic topic;
  std::error_code error;
  std::vector<std::string> names;
  // If the folder cannot be opened, the iterator equals the end and the loop is skipped; error
  // then tells this from a folder without problem files.
  for (const auto& entry : std::filesystem::directory_iterator(dir, error)) {
    if (entry.is_regular_file() && entry.path().extension() == ".txt")
      names.push_back(entry.path().filename().string());
  }
  if (error) {
    findings.error({dir.string(), 0},
                   Say("cannot read the topic's directory: %s", error.message()));
    return topic;
  }
  // In the order of their numbers, so that "2.txt" comes before "10.txt".
  std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) {
    // Names with the same number are ordered by their text, so "01.txt" comes before "1.txt" and
    // the second is the one reported as the double.
    return std::pair(file_number(a), a) < std::pair(file_number(b), b);
  });
  if (names.empty())
    findings.error({dir.string(), 0},
                   tr("no problem files (01.txt, 02.txt, ...) in the directory"));

  int expected = 1;
  std::string previous;
  for (const std::string& name : names) {
    const std::string label = (dir / name).string();
    const int number = file_number(name);
    // Asked before the test for a double: at the start expected - 1 is 0 too, and a name without a
    // number would pass for a repeated problem.
    if (number == 0) {
      findings.error({label, 0}, tr("the file name must begin with the problem's number"));
    } else if (number == expected - 1) {
      findings.error({label, 0}, Say("problem %s is also in %s", std::to_string(number), previous));
    } else if (number != expected) {
      findings.error({label, 0}, Say("problem %s is missing: the numbers run from 1 without gaps",
                                     std::to_string(expected)));
      // Goes on from the number found, so one gap is told once: after 1, 2 and 5 only problem 3 is
      // named, and 6 is expected next.
      expected = number + 1;
    } else {
      ++expected;
    }
    previous = name;
    // A file with a wrong number is still read, so the faults in its text are told in the same
    // run.
    const dos::BoundedRead read = dos::ReadAtMost(dir / name, kProblemSourceMost);
    if (read.error != 0) {
      findings.error({label, 0},
                     read.error == dos::kRefusedFile ? read.refusal : tr("cannot read the file"));
      continue;
    }
    topic.problems.push_back(parse_problem(label, read.bytes, findings));
  }
  return topic;
}

}  // namespace bank
