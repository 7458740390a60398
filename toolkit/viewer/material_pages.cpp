/*
 * Every move is worked out from lines_read_, and all but a plain step forward reopen the file
 * through page_after.
 */
#include "toolkit/viewer/material_pages.h"

namespace tiva {

MaterialPages::MaterialPages(std::string_view name) : file_(name) {
  page_after(0);
}

void MaterialPages::read_page() {
  for (std::string& line : lines_) {
    line = file_.read_line(kLineChars);
    // Counts reads past the end too, so a page always adds 21.
    ++lines_read_;
  }
}

void MaterialPages::page_after(int lines) {
  file_.reset();
  lines_read_ = 0;
  for (; lines_read_ < lines; ++lines_read_) file_.skip_line();
  read_page();
}

void MaterialPages::next_page() {
  if (file_.eof())
    same_page();
  else
    read_page();
}

void MaterialPages::previous_page() {
  page_after(lines_read_ > 2 * kLines ? lines_read_ - 2 * kLines : 0);
}

void MaterialPages::line_down() {
  if (file_.eof())
    same_page();
  else
    page_after(lines_read_ - kLines + 1);
}

void MaterialPages::line_up() {
  page_after(lines_read_ > kLines ? lines_read_ - kLines - 1 : 0);
}

void MaterialPages::same_page() {
  page_after(lines_read_ > kLines ? lines_read_ - kLines : 0);
}

}  // namespace tiva
