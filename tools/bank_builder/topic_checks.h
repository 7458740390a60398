#pragma once
// The limits of the console that a topic must keep so that the bank shows
// exactly its text: 24 problems, lines the console copies whole, names that
// fit the numbered title line of the material, catalogue numbers that fit
// 16 bits. Display limits that cut nothing from the files are warnings.

#include "findings.h"
#include "topic.h"

namespace bank {

inline constexpr int kMaxProblems = 24;
inline constexpr int kMaxLineLength = 80;       // the console copies lines up to here
inline constexpr int kMenuNameLength = 30;      // the problem menu shows this much of a name
inline constexpr int kScreenViewerLength = 73;  // the graphics viewers show this much
inline constexpr int kTitleIndent = 18;         // blanks before "J." in the material
inline constexpr int kMaxTextLines = 32767;     // catalogue numbers are signed 16-bit

void check_topic(const Topic& topic, Findings& findings);

}  // namespace bank
