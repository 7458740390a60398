/*
 * Collects findings while keeping a flood of similar ones short. Each message is reduced to a
 * pattern, and findings with the same file, severity and pattern form one kind; beyond
 * kShownOfAKind they are only counted. The counts become visible in sorted(), which works on a
 * copy, so findings can still be added after it.
 */
#include "findings.h"

#include <algorithm>

namespace bank {
namespace {

constexpr std::string_view kOpenQuote = "«", kCloseQuote = "»";
constexpr std::size_t kQuotedChars = 80;

// The message's pattern: its digits and quoted texts left out.
std::string Pattern(std::string_view message) {
  // "number 3 (12) is below number 2 (40)" becomes "number  () is below number  ()", so the same
  // complaint about other numbers falls into the same kind.
  std::string pattern;
  pattern.reserve(message.size());
  for (std::size_t i = 0; i < message.size(); ++i) {
    if (message[i] == kOpenQuote[0] && message.substr(i).starts_with(kOpenQuote)) {
      const std::size_t close = message.find(kCloseQuote, i);
      pattern += "«»";
      if (close == std::string_view::npos) break;
      // Stops on the closing quote's last byte, as the loop's own step moves past it.
      i = close + kCloseQuote.size() - 1;
    } else if (message[i] < '0' || message[i] > '9') {
      pattern += message[i];
    }
  }
  return pattern;
}

// The message with each quoted text cut to its first 80 characters.
std::string QuotesCut(std::string_view message) {
  std::string out;
  std::size_t from = 0;
  for (std::size_t open; (open = message.find(kOpenQuote, from)) != std::string_view::npos;) {
    const std::size_t start = open + kOpenQuote.size();
    const std::size_t close = std::min(message.find(kCloseQuote, start), message.size());
    out.append(message.substr(from, start - from));
    std::size_t end = start;
    // Counts characters, not bytes: the inner loop takes the UTF-8 continuation bytes (10xxxxxx)
    // along with their first byte, so a cut never splits a letter.
    for (std::size_t chars = 0; end < close && chars < kQuotedChars; ++chars) {
      ++end;
      while (end < close && (static_cast<unsigned char>(message[end]) & 0xC0) == 0x80) ++end;
    }
    out.append(message.substr(start, end - start));
    if (end < close) out += "...";
    // The closing quote is left for the next piece to copy; when it is missing, from is the
    // message's end and the search stops.
    from = close;
  }
  return out.append(message.substr(std::min(from, message.size())));
}

}  // namespace

void Findings::add(Severity severity, Origin where, const std::string& message) {
  // With the severity in the key, warnings cannot use up the places of errors that read alike.
  const std::string key =
      where.file + '\0' + (severity == Severity::kError ? 'E' : 'W') + Pattern(message);
  Kind& kind = kinds_[key];
  if (++kind.count > kShownOfAKind) return;
  Finding finding{severity, std::move(where), QuotesCut(message)};
  kind.last_shown = finding;
  list_.push_back(std::move(finding));
}

void Findings::error(Origin where, const std::string& message) {
  add(Severity::kError, std::move(where), message);
}

void Findings::warning(Origin where, const std::string& message) {
  add(Severity::kWarning, std::move(where), message);
}

bool Findings::has_errors() const {
  return std::any_of(list_.begin(), list_.end(),
                     [](const Finding& f) { return f.severity == Severity::kError; });
}

std::vector<Finding> Findings::sorted() const {
  std::vector<Finding> out = list_;
  for (const auto& [key, kind] : kinds_) {
    if (kind.count <= kShownOfAKind) continue;
    const int more = kind.count - kShownOfAKind;
    // Placed where the last shown finding of its kind stands and appended after the list, so the
    // stable sort puts it behind the findings of that line.
    out.push_back(
        {kind.last_shown.severity, kind.last_shown.where,
         catalogue::Fill(catalogue::tr_n("%s more finding like the one before in this file",
                                         "%s more findings like the one before in this file",
                                         static_cast<unsigned long>(more)),
                         std::to_string(more))});
  }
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
