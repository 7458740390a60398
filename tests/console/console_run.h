#pragma once
// Runs a console edition as a person would, on the headless screen: in a
// classroom directory of its own, with a key script, the virtual clock and
// its screenshots saved in that directory.

#include <png.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/cp866.h"
#include "support/run_program.h"
#include "support/temp_dir.h"

namespace kit_test {

// A UTF-8 source file of the demo classroom as the classroom holds it: in
// code page 866 with CR LF line ends.
inline std::string ReadUtf8AsDos(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  std::string dos;
  for (char c : rtl::to_cp866(text)) {
    if (c == '\n') dos += '\r';
    dos += c;
  }
  return dos;
}

class ConsoleRun : public TempDir {
 protected:
  Ran Run(const std::string& program, const std::string& keys, const std::string& adapter = "EGA") {
    RunOptions options;
    options.env = {{"TIVA_DISPLAY", "headless"},
                   {"TIVA_CLOCK", "virtual"},
                   {"TIVA_ADAPTER", adapter},
                   {"TIVA_KEYS", keys},
                   {"TIVA_SCREENSHOTS", dir().string()}};
    return RunProgram(BinPath(program), {}, options);
  }
  // The pixels of a screenshot, RGB; empty when it cannot be read.
  static std::vector<std::uint8_t> Pixels(const std::string& path) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) return {};
    image.format = PNG_FORMAT_RGB;
    std::vector<std::uint8_t> pixels(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) return {};
    pixels.insert(pixels.begin(), {static_cast<std::uint8_t>(image.width >> 8),
                                   static_cast<std::uint8_t>(image.width)});
    return pixels;
  }
  std::vector<std::uint8_t> Shot(const std::string& name) {
    return Pixels((dir() / (name + ".png")).string());
  }
};

}  // namespace kit_test
