/*
 * Sets each of the three files as found beside its rebuilt counterpart and turns the differences
 * into error findings placed at lines of the found file. Files with equal bytes are passed over;
 * the others are split and compared by position, with no attempt to realign after an inserted
 * line.
 */
#include "bank_compare.h"

#include "text_lines.h"

namespace bank {

void report_differences(const BankReading& found, const BankFiles& rebuilt, Findings& findings) {
  for (std::size_t f = 0; f < rebuilt.content.size(); ++f) {
    const std::string& before = found.original.content[f];
    const std::string& after = rebuilt.content[f];
    if (before == after) continue;
    const auto old_lines = split_dos_lines(before);
    const auto new_lines = split_dos_lines(after);
    bool lines_differ = false;
    for (std::size_t i = 0; i < std::max(old_lines.size(), new_lines.size()); ++i) {
      const Origin at{found.labels[f], static_cast<int>(i + 1)};
      if (i >= new_lines.size()) {
        findings.error(at, tr("the rebuilt file ends before this line"));
        lines_differ = true;
        break;
      }
      if (i >= old_lines.size()) {
        findings.error(
            at, Say("the rebuilt file has more lines, from %s on", guillemets(new_lines[i])));
        lines_differ = true;
        break;
      }
      if (old_lines[i] != new_lines[i]) {
        findings.error(at, Say("rebuilt, this line would read %s instead of %s",
                               guillemets(new_lines[i]), guillemets(old_lines[i])));
        lines_differ = true;
      }
    }
    if (!lines_differ)
      findings.error({found.labels[f], 0},
                     tr("the rebuilt file ends every line with CR LF and has no end-of-file "
                        "mark; this one differs in that"));
  }
}

}  // namespace bank
