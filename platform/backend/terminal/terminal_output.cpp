/*
 * Brings the terminal into line with the text screen by sending only what differs. Screen changes
 * and written text both end in present(), which compares the screen's version with the last one
 * shown, collects escape sequences and characters in out_ and then writes them out. shown_ and
 * row_known_ describe what the terminal holds and colours_ the attribute it draws in; they change
 * together with the bytes queued, so that the next comparison is right. start_picture resets what
 * is known and comes before any drawing, and scrolling comes before the rows are drawn.
 */
#include "backend/terminal/terminal_output.h"

#include <sys/ioctl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>

#include "backend/terminal/screen_glyph.h"
#include "backend/terminal/terminal_guard.h"
#include "core/cp866.h"

namespace crt {
namespace {

// The PC's colour order (blue 1, green 2, cyan 3, red 4 ...) in the
// terminal's (red 1, green 2, yellow 3, blue 4 ...).
constexpr int kTerminalColour[8] = {0, 4, 2, 6, 1, 5, 3, 7};

bool SameRow(const std::array<Cell, kColumns>& a, const std::array<Cell, kColumns>& b) {
  return std::memcmp(a.data(), b.data(), sizeof(Cell) * kColumns) == 0;
}

void AppendMove(std::string& out, int y, int x) {
  out += "\x1b[" + std::to_string(y) + ";" + std::to_string(x) + "H";
}

}  // namespace

TerminalOutput::TerminalOutput(int fd) : fd_(fd) {
  terminal_guard::SetFarewell(fd, "");  // the guard is ready before the first picture
}

void TerminalOutput::text_written(std::string_view bytes) {
  // However many bells the text holds, one is queued; the characters themselves reach the terminal
  // through the screen.
  if (bytes.find('\a') != std::string_view::npos) out_ += '\a';
  present();
}

void TerminalOutput::start_picture() {
  winsize size{};
  if (::ioctl(fd_, TIOCGWINSZ, &size) == 0 && size.ws_col > 0 && size.ws_row > 0) {
    width_ = size.ws_col;
    height_ = size.ws_row;
  }
  // The note goes to standard error at once, while the clearing below waits in out_, so the note
  // comes first.
  if (!started_) note_if_cut();
  out_ += "\x1b[0m\x1b[H\x1b[2J";
  colours_ = -1;
  row_known_.fill(false);
  started_ = true;
}

void TerminalOutput::note_if_cut() const {
  if (width_ >= kColumns && height_ >= kRows) return;
  std::fprintf(
      stderr,
      "%s: the terminal has %d columns and %d lines; the %d x %d text screen is shown cut\n",
      program_invocation_short_name, width_, height_, kColumns, kRows);
  std::fflush(stderr);
}

void TerminalOutput::ended() {
  if (started_) note_if_cut();
}

void TerminalOutput::set_colours(std::uint8_t attr) {
  if (colours_ == attr) return;
  // Bits 0..3 are the foreground, 4..6 the background, and bit 7 blinks: 1Eh gives foreground 90 +
  // 3 and background 40 + 4, so ESC [0;93;44m.
  const int fg = attr & 0x0F, bg = (attr >> 4) & 0x07;
  out_ += "\x1b[0;";
  out_ += std::to_string(fg < 8 ? 30 + kTerminalColour[fg] : 90 + kTerminalColour[fg - 8]);
  out_ += ";" + std::to_string(40 + kTerminalColour[bg]);
  if (attr & 0x80) out_ += ";5";
  out_ += "m";
  colours_ = attr;
}

// When the lines of a full-width window moved up by k, the terminal moves
// them too, in a scrolling region, and only the new lines are drawn.
void TerminalOutput::scroll_if_moved(const TextScreen& s) {
  // A scrolling region moves whole terminal lines, so the window must fill the width and end on
  // the terminal.
  if (s.win_x1 != 1 || s.win_x2 != kColumns || s.win_y2 > height_) return;
  const int top = s.win_y1 - 1, bottom = s.win_y2 - 1;  // 0-based rows
  for (int y = top; y <= bottom; ++y)
    if (!row_known_[y]) return;
  for (int k = 1; k <= bottom - top; ++k) {
    bool moved = true, helps = false;
    for (int y = top; y + k <= bottom && moved; ++y) {
      moved = SameRow(s.cells[y], shown_[y + k]);
      // Without a row that differs in place, as on a blank window, scrolling would gain nothing.
      helps = helps || !SameRow(s.cells[y], shown_[y]);
    }
    if (!moved || !helps) continue;
    out_ += "\x1b[" + std::to_string(top + 1) + ";" + std::to_string(bottom + 1) + "r";
    // A line feed on the region's bottom line scrolls the region up by one, so k of them move it
    // by k.
    AppendMove(out_, bottom + 1, 1);
    out_.append(static_cast<std::size_t>(k), '\n');
    out_ += "\x1b[r";
    for (int y = top; y + k <= bottom; ++y) shown_[y] = shown_[y + k];
    for (int y = bottom - k + 1; y <= bottom; ++y) row_known_[y] = false;
    return;
  }
}

void TerminalOutput::draw_row(const TextScreen& s, int y) {
  const int columns = std::min(kColumns, width_);
  int first = 0, last = columns - 1;
  if (row_known_[y]) {
    // When the row differs, first stops at a differing cell, so the search from the right below
    // needs no bound.
    while (first < columns && std::memcmp(&s.cells[y][first], &shown_[y][first], sizeof(Cell)) == 0)
      ++first;
    if (first == columns) return;
    while (std::memcmp(&s.cells[y][last], &shown_[y][last], sizeof(Cell)) == 0) --last;
  }
  AppendMove(out_, y + 1, first + 1);
  for (int x = first; x <= last; ++x) {
    set_colours(s.cells[y][x].attr);
    rtl::append_utf8(out_, ScreenGlyph(s.cells[y][x].ch));
  }
  shown_[y] = s.cells[y];
  row_known_[y] = true;
}

void TerminalOutput::update_farewell(const TextScreen& s) {
  // The prompt comes on the line below the last one in use.
  int last_used = s.cursor_y;
  for (int y = kRows; y > last_used; --y) {
    const auto& row = s.cells[y - 1];
    if (std::any_of(row.begin(), row.end(),
                    [](Cell c) { return c.ch != ' ' || (c.attr & 0x70) != 0; })) {
      last_used = y;
      break;
    }
  }
  std::string farewell = "\x1b[0m\x1b[?25h";
  AppendMove(farewell, std::min(last_used, height_), 1);
  farewell += "\r\n";
  terminal_guard::SetFarewell(fd_, farewell);
}

void TerminalOutput::present() {
  const TextScreen& s = Screen();
  const bool redraw = terminal_guard::TakeRedrawRequest();
  if (!started_ && s.version == 0 && out_.empty()) return;  // the program has not drawn yet
  if (!started_ || redraw) start_picture();
  if (s.version != shown_version_ || redraw) {
    out_ += "\x1b[?25l";
    scroll_if_moved(s);
    for (int y = 0; y < std::min(kRows, height_); ++y) draw_row(s, y);
    AppendMove(out_, std::min(s.cursor_y, height_), std::min(s.cursor_x, width_));
    out_ += "\x1b[?25h";
    shown_version_ = s.version;
    update_farewell(s);
  }
  const char* bytes = out_.data();
  std::size_t left = out_.size();
  // A write may take only part of the bytes; one interrupted by a signal is repeated.
  while (left > 0) {
    const ssize_t done = ::write(fd_, bytes, left);
    if (done < 0 && errno == EINTR) continue;
    if (done <= 0) break;  // the terminal is gone; nothing to show it on
    bytes += done;
    left -= static_cast<std::size_t>(done);
  }
  out_.clear();
}

}  // namespace crt
