#pragma once
// The paging of the material viewers: the material file is shown 21 lines
// to a page, reading past its end gives empty lines. The file is read
// strictly forward; a step back reopens it and skips lines, so the
// position is always "the number of lines read since the file was opened",
// which after a page is the number of the page's last line.

#include <array>
#include <string>
#include <string_view>

#include "dos/text_file.h"

namespace tiva {

class MaterialPages {
 public:
  static constexpr int kLines = 21;
  // A page line holds at most this many characters; a longer one is cut.
  static constexpr std::size_t kLineChars = 80;

  // Opens the file and reads the first page; a file that cannot be opened
  // stops the program with its input/output error report.
  explicit MaterialPages(std::string_view name);

  // PgDn: the next page; at the end of the file the same page again.
  void next_page();
  // PgUp: the page before; from the second page or the first, the first.
  void previous_page();
  // Down: the page one line later; at the end of the file the same page.
  void line_down();
  // Up: the page one line earlier, or the first page.
  void line_up();
  // The current page read again.
  void same_page();
  void close() { file_.close(); }

  const std::array<std::string, kLines>& lines() const { return lines_; }
  // Lines read since the file was opened: the number of the page's last line.
  int lines_read() const { return lines_read_; }

 private:
  // Reopens the file and skips `lines` lines, then reads a page.
  void page_after(int lines);
  void read_page();

  dos::TextFile file_;
  std::array<std::string, kLines> lines_;
  int lines_read_ = 0;
};

}  // namespace tiva
