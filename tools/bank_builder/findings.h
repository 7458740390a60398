#pragma once
// What the builder found wrong with a source or a bank. Errors stop it from
// writing anything; warnings are told and the work goes on.
//
// A broken file can hold the same fault on every line or at every
// character: of each kind of finding (the same message but for its numbers
// and quoted text) a file keeps the first few, and then only how many more
// there were, so that neither the report nor the memory grows with the file.
// A text quoted in a message («...») is cut to its first 80 characters.

#include <string>
#include <unordered_map>
#include <vector>

#include "topic.h"
#include "translated.h"

namespace bank {

// Findings are told in the user's language.
using catalogue::Say;
using catalogue::tr;
using catalogue::tr_noop;

enum class Severity { kError, kWarning };

struct Finding {
  Severity severity;
  Origin where;
  std::string message;  // UTF-8
};

class Findings {
 public:
  // Findings of one kind a file shows; of the rest only the count.
  static constexpr int kShownOfAKind = 5;

  void error(Origin where, const std::string& message);
  void warning(Origin where, const std::string& message);
  bool has_errors() const;
  // In file order, then line order; findings of one place keep their order.
  // After the last shown finding of a kind, one that tells how many more
  // there were.
  std::vector<Finding> sorted() const;

 private:
  struct Kind {
    int count = 0;
    Finding last_shown;
  };
  void add(Severity severity, Origin where, const std::string& message);

  std::vector<Finding> list_;
  std::unordered_map<std::string, Kind> kinds_;  // by file, severity and message pattern
};

// "a1/03.txt:12: error: ..." (no line number for a whole file).
std::string format_finding(const Finding& finding);

}  // namespace bank
