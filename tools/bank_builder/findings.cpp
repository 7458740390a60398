#include "findings.h"

#include <algorithm>

namespace bank {

void Findings::error(Origin where, std::string message) {
  list_.push_back({Severity::kError, std::move(where), std::move(message)});
}

void Findings::warning(Origin where, std::string message) {
  list_.push_back({Severity::kWarning, std::move(where), std::move(message)});
}

bool Findings::has_errors() const {
  return std::any_of(list_.begin(), list_.end(),
                     [](const Finding& f) { return f.severity == Severity::kError; });
}

std::vector<Finding> Findings::sorted() const {
  std::vector<Finding> out = list_;
  std::stable_sort(out.begin(), out.end(), [](const Finding& a, const Finding& b) {
    if (a.where.file != b.where.file) return a.where.file < b.where.file;
    return a.where.line < b.where.line;
  });
  return out;
}

std::string format_finding(const Finding& finding) {
  std::string out = finding.where.file;
  if (finding.where.line > 0) out += ":" + std::to_string(finding.where.line);
  out += finding.severity == Severity::kError ? tr(": error: ") : tr(": warning: ");
  return out + finding.message;
}

}  // namespace bank
