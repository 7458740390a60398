#pragma once
// Reads a topic's source: a directory holding one UTF-8 text file per
// problem, whose name begins with the problem's number ("01.txt", "2.txt",
// "07-конь.txt").
// A problem file holds the problem's name on its first line, then the
// heading of its level with the level (1 to 5) on a line under it, then
// the seven section headings of topic.h in their order, each followed by
// the lines of its section. Blank lines between the name and the first
// section heading are skipped; every other line is part of a section
// exactly as written. A problem without the level heading is given the
// assumed level of topic.h, with a warning.

#include <filesystem>
#include <string>
#include <string_view>

#include "findings.h"
#include "topic.h"

namespace bank {

Topic read_topic_source(const std::filesystem::path& dir, Findings& findings);

// One problem file; file_label names it in findings.
Problem parse_problem(const std::string& file_label, std::string_view content, Findings& findings);

}  // namespace bank
