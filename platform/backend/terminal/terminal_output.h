#pragma once
// The 80x25 text screen drawn on the terminal of standard output with
// escape sequences (cursor position, the 16 colours, clearing) that
// xterm and its kin, the Linux console and tmux all know. What is on the
// terminal is remembered, and each time the screen changes only the cells
// that differ are drawn; when the window's lines moved up, the terminal
// scrolls them, so text running down the screen costs one line.
//
// Nothing is drawn before the program first changes the screen; the
// first drawing clears the terminal. At the end the colours are reset and
// the cursor waits on the line below the picture.
//
// A terminal smaller than the screen shows only its top-left part. The
// first drawing says so on standard error before it starts, and since
// the picture covers that note, the end of the program says it again
// when the terminal is still too small.

#include <array>
#include <string>

#include "backend/terminal/host_io.h"
#include "text/text_screen.h"

namespace crt {

class TerminalOutput : public HostOutput {
 public:
  explicit TerminalOutput(int fd);
  void text_written(std::string_view bytes) override;
  void screen_changed() override { present(); }
  void present() override;
  void ended() override;

 private:
  using Row = std::array<Cell, kColumns>;

  void start_picture();
  void scroll_if_moved(const TextScreen& screen);
  void draw_row(const TextScreen& screen, int y);
  void set_colours(std::uint8_t attr);
  void update_farewell(const TextScreen& screen);
  void note_if_cut() const;

  int fd_;
  bool started_ = false;
  int width_ = kColumns, height_ = kRows;
  std::array<Row, kRows> shown_{};
  std::array<bool, kRows> row_known_{};
  int colours_ = -1;  // the attribute the terminal draws in now; -1 unknown
  std::uint64_t shown_version_ = 0;
  std::string out_;
};

}  // namespace crt
