#pragma once
// Reads a topic's three bank files back into a topic, taking each problem's
// name and sections as the console shows them. Used to turn a bank made
// elsewhere (an old DOS machine, a hand-made catalogue) back into a source.

#include <filesystem>
#include <optional>

#include "bank_files.h"
#include "findings.h"
#include "topic.h"

namespace bank {

struct BankReading {
  Topic topic;
  BankFiles original;                 // the files' bytes as found
  std::array<std::string, 3> labels;  // the files' paths, for findings
};

// bank is the path without extension ("old/a3" for old/a3.kat ...); the
// files are found in any case of their names. Returns nothing when the bank
// cannot be read at all; findings then say why. Places that the source
// cannot hold as they are (lines of no problem, numbers that run back or
// past the text) are errors in findings, and the topic is still returned.
std::optional<BankReading> read_bank(const std::filesystem::path& bank, Findings& findings);

}  // namespace bank
