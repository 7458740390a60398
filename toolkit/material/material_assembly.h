#pragma once
// Assembly of the material file from a topic's problem bank. The bank of
// topic T is three text files in the current directory: "aT.kat", the
// catalogue (line J: eight line numbers s1..s8 of problem J in the text
// file), "aT.naz", the problem names (line J names problem J), and "aT.txt",
// the sections of every problem one after another. The material file holds,
// for every marked problem in order, three title lines and the marked
// sections, each under its heading unless headings are turned off.
//
// Each bank file is read at most as far as its format holds
// (toolkit/file_bounds.h); a larger one, or a catalogue whose first line
// gives no problem (not a bank at all: an empty file, a file of zero
// bytes), is a bad bank file, and no material is written from it.

#include <string_view>

#include "toolkit/state.h"

namespace tiva {

// What is taken from the bank: the topic number as text, the problem and
// section marks (1 = wanted) and the heading switch (2 = no headings).
struct Selection {
  std::string_view topic;
  const mas& problems;
  const mas1& sections;
  int punkt_on;
};

enum class Assembly {
  kWritten,
  kNoCatalogue,
  kNoNames,
  kNoText,
  kNoTarget,
  kBadCatalogue,
  kBadNames,
  kBadText
};

// Writes the material file at the DOS path `target`. A bank file that
// cannot be opened or is bad, or a target that cannot be written, leaves any earlier
// file at `target` as it was and is reported in the result.
Assembly AssembleMaterial(const Selection& selection, std::string_view target);

// The message the console shows for a failed assembly (code page 866).
std::string_view AssemblyFailureText(Assembly result);

}  // namespace tiva
