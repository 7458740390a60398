#pragma once
// The graphics screen while graphics is started: the mode, its framebuffer
// with the pages, the palette, the page shown, and whether the 80×25 text
// screen is shown in its place (after RestoreCrtMode). The display (window
// or headless screen) shows what this describes.

#include <cstdint>

#include "gfx/framebuffer.h"
#include "gfx/mode_table.h"
#include "gfx/palette.h"

namespace gfx {

struct Screen {
  explicit Screen(const ModeInfo& mode_info)
      : mode(mode_info),
        fb(mode_info.width, mode_info.height, mode_info.pages),
        palette(Palette::ForColors(mode_info.colors)) {}

  std::uint8_t color_mask() const { return mode.colors == 2 ? 1 : 15; }
  // Changes that the framebuffer's versions do not show: the page shown,
  // the palette, text or graphics.
  void touch() { ++version; }

  ModeInfo mode;
  Framebuffer fb;
  Palette palette;
  int visual_page = 0;
  bool text_mode = false;
  std::uint64_t version = 0;
};

}  // namespace gfx
