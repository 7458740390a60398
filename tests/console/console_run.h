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
  // `settings` are further settings of the run, such as the printer's.
  Ran Run(const std::string& program, const std::string& keys, const std::string& adapter = "EGA",
          const std::vector<std::pair<std::string, std::string>>& settings = {}) {
    RunOptions options;
    options.env = {{"TIVA_DISPLAY", "headless"},
                   {"TIVA_CLOCK", "virtual"},
                   {"TIVA_ADAPTER", adapter},
                   {"TIVA_KEYS", keys},
                   {"TIVA_SCREENSHOTS", dir().string()}};
    options.env.insert(options.env.end(), settings.begin(), settings.end());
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
  // The RGB pixels of the rectangle (x1, y1)-(x2, y2) of a screenshot's
  // pixels; a failure of the test when the shot does not hold it.
  static std::vector<std::uint8_t> Area(const std::vector<std::uint8_t>& shot, int x1, int y1,
                                        int x2, int y2) {
    std::vector<std::uint8_t> area;
    const std::size_t width = shot.size() < 2 ? 0 : shot[0] << 8 | shot[1];
    const std::size_t height = width == 0 ? 0 : (shot.size() - 2) / 3 / width;
    if (static_cast<std::size_t>(x2) >= width || static_cast<std::size_t>(y2) >= height) {
      ADD_FAILURE() << "a screenshot of " << width << " x " << height << " has no pixel (" << x2
                    << ", " << y2 << ")";
      return area;
    }
    for (int y = y1; y <= y2; ++y) {
      const auto row = shot.begin() + 2 + (y * width + x1) * 3;
      area.insert(area.end(), row, row + (x2 - x1 + 1) * 3);
    }
    return area;
  }
};

}  // namespace kit_test
