#pragma once
// The check of a whole topic: both programs of every problem proven as
// program_check.h does, each problem reported on a line of its own, in the
// user's language, with the file and line of the fault, and a summary at
// the end.
// A compiler or an interpreter that is missing is said once, with the
// Debian package that brings it; its programs are then not checked, which
// is no failure of theirs.

#include <ostream>

#include "topic.h"

namespace bank {

enum class ProgramsVerdict { kAllPassed, kSomeFailed, kNotAllChecked };

ProgramsVerdict report_programs(const Topic& topic, std::ostream& out);

}  // namespace bank
