#pragma once
// What a screen cell shows for a byte, as a Unicode character: the code
// page's letters and lines, and for the control bytes below 20h and 7Fh
// the little pictures the PC screen shows for them (☺, ♥, →, ⌂ …).

namespace crt {

char32_t ScreenGlyph(unsigned char byte);

}  // namespace crt
