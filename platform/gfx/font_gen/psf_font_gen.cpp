// Build-time generator of the platform's bitmap fonts. Reads a PC Screen
// Font (version 1, gzip-compressed, with a Unicode table), picks for each of
// the 256 characters of code page 866 the glyph its Unicode table assigns to
// that character, and writes the glyphs as a C++ array.
//
//   psf_font_gen FONT.psf.gz ARRAY_NAME OUTPUT.cpp
//
// Bytes 01h..1Fh and 7Fh are shown as the PC's symbol glyphs (smileys,
// card suits, arrows), as on the classic screen; byte 00h is blank.

#include <zlib.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "core/cp866.h"

namespace {

// Display forms of the control bytes 00h..1Fh, then 7Fh; where fonts differ
// a second choice is given.
const std::array<std::array<char32_t, 2>, 33> kControlForms = {{
    {0x0020, 0}, {0x263A, 0}, {0x263B, 0}, {0x2665, 0}, {0x2666, 0},      {0x2663, 0},
    {0x2660, 0}, {0x2022, 0}, {0x25D8, 0}, {0x25CB, 0}, {0x25D9, 0},      {0x2642, 0},
    {0x2640, 0}, {0x266A, 0}, {0x266B, 0}, {0x263C, 0}, {0x25BA, 0x25B6}, {0x25C4, 0x25C0},
    {0x2195, 0}, {0x203C, 0}, {0x00B6, 0}, {0x00A7, 0}, {0x25AC, 0},      {0x21A8, 0},
    {0x2191, 0}, {0x2193, 0}, {0x2192, 0}, {0x2190, 0}, {0x221F, 0},      {0x2194, 0},
    {0x25B2, 0}, {0x25BC, 0}, {0x2302, 0},
}};

[[noreturn]] void fail(const std::string& what) {
  std::fprintf(stderr, "psf_font_gen: %s\n", what.c_str());
  std::exit(1);
}

std::vector<std::uint8_t> read_gzip(const char* path) {
  gzFile in = gzopen(path, "rb");
  if (!in) fail(std::string("cannot open ") + path);
  std::vector<std::uint8_t> data;
  std::uint8_t chunk[4096];
  int n;
  while ((n = gzread(in, chunk, sizeof chunk)) > 0) data.insert(data.end(), chunk, chunk + n);
  const bool broken = n < 0;
  gzclose(in);
  if (broken) fail(std::string("cannot decompress ") + path);
  return data;
}

struct PsfFont {
  int glyph_count = 0;
  int height = 0;
  const std::uint8_t* glyphs = nullptr;
  std::map<char32_t, int> glyph_of;  // first glyph listed for each code point
};

PsfFont parse_psf1(const std::vector<std::uint8_t>& data, const char* path) {
  if (data.size() < 4 || data[0] != 0x36 || data[1] != 0x04)
    fail(std::string(path) + " is not a version 1 PC screen font");
  PsfFont font;
  const int mode = data[2];
  font.height = data[3];
  font.glyph_count = (mode & 1) ? 512 : 256;
  if (!(mode & 2)) fail(std::string(path) + " has no Unicode table");
  const std::size_t table = 4 + static_cast<std::size_t>(font.glyph_count) * font.height;
  if (data.size() < table) fail(std::string(path) + " is cut short");
  font.glyphs = data.data() + 4;
  int glyph = 0;
  bool in_sequence = false;  // combining sequences (after FFFEh) are not single characters
  for (std::size_t i = table; i + 1 < data.size() && glyph < font.glyph_count; i += 2) {
    const char32_t cp = data[i] | (data[i + 1] << 8);
    if (cp == 0xFFFF) {
      ++glyph;
      in_sequence = false;
    } else if (cp == 0xFFFE) {
      in_sequence = true;
    } else if (!in_sequence) {
      font.glyph_of.emplace(cp, glyph);
    }
  }
  return font;
}

int glyph_for_byte(const PsfFont& font, int byte) {
  if (byte == 0) return -1;
  std::array<char32_t, 2> wanted{rtl::cp866_to_unicode(static_cast<unsigned char>(byte)), 0};
  if (byte < 0x20) wanted = kControlForms[byte];
  if (byte == 0x7F) wanted = kControlForms[32];
  for (char32_t cp : wanted) {
    auto it = font.glyph_of.find(cp);
    if (cp != 0 && it != font.glyph_of.end()) return it->second;
  }
  char hex[8];
  std::snprintf(hex, sizeof hex, "%02X", byte);
  fail(std::string("the font has no glyph for byte ") + hex + "h of code page 866");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) fail("usage: psf_font_gen FONT.psf.gz ARRAY_NAME OUTPUT.cpp");
  const auto data = read_gzip(argv[1]);
  const PsfFont font = parse_psf1(data, argv[1]);

  std::string out;
  out += "// Generated at build time from " + std::string(argv[1]) + "; do not edit.\n";
  out += "#include \"gfx/font.h\"\n\nnamespace gfx {\n\n";
  out += "const std::uint8_t " + std::string(argv[2]) + "[256][" + std::to_string(font.height) +
         "] = {\n";
  for (int byte = 0; byte < 256; ++byte) {
    const int glyph = glyph_for_byte(font, byte);
    out += "    {";
    for (int row = 0; row < font.height; ++row) {
      const int bits = glyph < 0 ? 0 : font.glyphs[glyph * font.height + row];
      char cell[8];
      std::snprintf(cell, sizeof cell, "0x%02X,", bits);
      out += cell;
    }
    out += "},\n";
  }
  out += "};\n\n}  // namespace gfx\n";

  std::ofstream file(argv[3], std::ios::binary);
  file << out;
  if (!file.flush()) fail(std::string("cannot write ") + argv[3]);
  return 0;
}
