#pragma once
// Proves a problem's two programs by running them on the problem's input
// data, as a pupil would: the Pascal program compiled with Free Pascal in
// Turbo Pascal mode from its code page 866 bytes, the BASIC program run by
// bwbasic. The Pascal program must print exactly the results (blanks at
// line ends and empty last lines aside). Of the BASIC program's output the
// interpreter's own lines are left out: its banner (the lines up to the
// first blank one), the "? " that INPUT prompts with at a line's start,
// and everything from its "bwBASIC:" prompt on, shown when the program has
// ended. The results' lines must then come out in order, as whole lines,
// each compared without any blanks (BASIC spaces its numbers its own way).
// A line of the interpreter's holding "ERROR" fails the program.
//
// bwbasic hands a line it does not understand to /bin/sh: so does any
// line of the input that the program leaves unread when it ends. Each
// program therefore runs in a scratch folder of its own, with no
// environment but a HOME there and a PATH of one empty folder, so that
// such a line finds no program to run.

#include <chrono>
#include <filesystem>
#include <string>

#include "topic.h"

namespace bank {

// The processor time after which the checks stop a program, or a compiler.
inline constexpr std::chrono::seconds kProgramTime{5};
inline constexpr std::chrono::seconds kCompilerTime{60};

struct Tools {
  std::filesystem::path fpc;      // empty when there is none
  std::filesystem::path bwbasic;  // the same
};
Tools find_tools();

struct ProgramCheck {
  bool passed = false;
  Origin where;        // the line the fault is at, or the program's first line
  std::string detail;  // what is wrong, in the user's language (UTF-8); empty when passed
};

// scratch: an empty folder of the check's own, which it may fill.
ProgramCheck check_pascal(const Problem& problem, const std::filesystem::path& fpc,
                          const std::filesystem::path& scratch);
ProgramCheck check_basic(const Problem& problem, const std::filesystem::path& bwbasic,
                         const std::filesystem::path& scratch);

// The lines of bwbasic's output that the program printed, in code page 866.
std::vector<std::string> basic_program_lines(std::string output);

}  // namespace bank
