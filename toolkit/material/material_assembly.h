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
//
// A send writes material to many computers: the bank is opened once for
// the send (MaterialBank), each problem's part of the material is made
// once and kept, and a computer's file is those parts one after another,
// written in a few large writes.

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "dos/text_file.h"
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

// kBadCatalogue, kBadNames, kBadText: a bank file larger than its format
// holds, or a catalogue that gives no problem. kNoTarget: the file cannot be made in its directory
// (missing, refused, a link that others made); kNoSpace, kReadOnly, kWriteFailed: the file could
// not be written whole, for lack of space or inodes, on a read-only disk, or for another failure of
// the disk.
enum class Assembly {
  kWritten,
  kNoCatalogue,
  kNoNames,
  kNoText,
  kNoTarget,
  kBadCatalogue,
  kBadNames,
  kBadText,
  kNoSpace,
  kReadOnly,
  kWriteFailed
};

// One topic's bank, open for the material of a send. The section marks
// and the heading switch are those of the send; the problems may differ
// from one computer to the next.
class MaterialBank {
 public:
  MaterialBank(std::string_view topic, const mas1& sections, int punkt_on);
  // Opens the bank and reads its catalogue. kWritten when it is open, else
  // the file that is missing or bad.
  Assembly open();
  // The material of the marked problems, byte for byte as the assembly
  // writes it.
  const std::string& material(const mas& problems);
  // Writes the material of the marked problems at the DOS path `target`,
  // replacing any earlier file only when the new one is whole. With
  // `own_links`, a link among the directories of `target` below its
  // drive's root (or the current directory) is followed only when it and
  // the directory it leads to are the user's or root's.
  Assembly write(const mas& problems, std::string_view target, bool own_links = false);

 private:
  // Problem j's part of the material when its text is read from line
  // `from` on (lines counted from 0); `to` is set to the line after it.
  const std::string& part(int j, long from, long& to);
  // Moves a file to the start of line `line`, from where it is when that
  // lies ahead.
  static void seek_line(dos::TextFile& file, long& at, long line);

  const std::string topic_;
  const mas1 sections_;
  const int punkt_on_;
  dos::TextFile catalogue_, names_, text_;
  long names_at_ = 0, text_at_ = 0;               // the line each is at
  std::array<std::array<int16, 9>, 25> lines_{};  // s1..s8 of problem j
  std::map<std::pair<int, long>, std::string> parts_;
  std::optional<std::array<bool, 25>> last_problems_;  // the marks of last_material_
  std::string last_material_;
};

// Writes the material file at the DOS path `target`. A bank file that
// cannot be opened or is bad, or a target that cannot be written, leaves any earlier
// file at `target` as it was and is reported in the result.
Assembly AssembleMaterial(const Selection& selection, std::string_view target);

// The message the console shows for a failed assembly (code page 866). A
// failed write names `where` it went: the computer or the file.
std::string AssemblyFailureText(Assembly result, std::string_view where = {});

}  // namespace tiva
