#pragma once
// What the builder found wrong with a source or a bank. Errors stop it from
// writing anything; warnings are told and the work goes on.

#include <string>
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
  void error(Origin where, std::string message);
  void warning(Origin where, std::string message);
  bool has_errors() const;
  // In file order, then line order; findings of one place keep their order.
  std::vector<Finding> sorted() const;

 private:
  std::vector<Finding> list_;
};

// "a1/03.txt:12: error: ..." (no line number for a whole file).
std::string format_finding(const Finding& finding);

}  // namespace bank
