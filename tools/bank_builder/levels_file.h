#pragma once
// The suggested levels of a topic's problems as a difficulty file the
// console reads: one level a line for problems 1 to 24, in CR LF lines
// with no line end after the last (the console reads levels to the end of
// the file, and a line end there would read as one level more). A problem the topic does not have
// is level 0, which no student of level 1 to 5 is ever given.
//
// The build writes it as "levels/aN.sl" beside the bank "aN": a group's
// own difficulty file has the same form, so a teacher copies it as the
// group's file for a lesson on that topic.

#include <filesystem>
#include <string>

#include "topic.h"

namespace bank {

std::string render_levels(const Topic& topic);

// Gives the topic read from the bank `bank` the levels of its levels file,
// when it has one; a value that is no level from 1 to 5 leaves its problem
// without one.
void read_levels(const std::filesystem::path& bank, Topic& topic);

// "dir/levels/a3.sl" for the bank "dir/a3".
std::filesystem::path levels_path(const std::filesystem::path& bank);

}  // namespace bank
