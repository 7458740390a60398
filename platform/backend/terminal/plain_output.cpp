/*
 * Turns each run of screen bytes into one UTF-8 string for a stdio stream, which present()
 * flushes.
 */
#include "backend/terminal/plain_output.h"

#include <string>

#include "backend/terminal/screen_glyph.h"
#include "core/cp866.h"

namespace crt {

void PlainOutput::text_written(std::string_view bytes) {
  std::string text;
  // Only an estimate: a line-drawing character takes three bytes, and the string grows when
  // needed.
  text.reserve(bytes.size() * 2);
  for (const char byte : bytes) {
    switch (byte) {
      case '\r':
      case '\b':
      case '\a':
        break;
      case '\n':
      case '\t':
        text += byte;
        break;
      default:
        rtl::append_utf8(text, ScreenGlyph(static_cast<unsigned char>(byte)));
    }
  }
  std::fwrite(text.data(), 1, text.size(), out_);
}

}  // namespace crt
