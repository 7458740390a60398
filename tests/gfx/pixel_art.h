#pragma once
// Small framebuffers written and read as rows of characters, so that a
// test shows the exact pixels it expects: '.' is index 0, '#' index 15,
// other indices as hexadecimal digits.

#include <string>
#include <vector>

#include "gfx/framebuffer.h"

namespace gfx_test {

inline char index_char(int index) {
  if (index == 0) return '.';
  if (index == 15) return '#';
  return "0123456789ABCDEF"[index];
}

// Rows y0..y1, columns x0..x1 of a page.
inline std::vector<std::string> Art(const gfx::Framebuffer& fb, int page, int x0, int y0, int x1,
                                    int y1) {
  std::vector<std::string> rows;
  for (int y = y0; y <= y1; ++y) {
    std::string row;
    for (int x = x0; x <= x1; ++x) row += index_char(fb.at(page, x, y));
    rows.push_back(row);
  }
  return rows;
}

inline std::vector<std::string> Art(const gfx::Framebuffer& fb, int page = 0) {
  return Art(fb, page, 0, 0, fb.width() - 1, fb.height() - 1);
}

}  // namespace gfx_test
