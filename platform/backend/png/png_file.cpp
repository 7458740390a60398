/*
 * Writes a picture as an 8-bit RGB PNG through libpng. WritePng owns the file from opening to
 * rename, while write_rows only encodes into it and reports success, so cleanup after a failure
 * stays in one place.
 */
#include "backend/png/png_file.h"

#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <filesystem>
#include <system_error>
#include <vector>

namespace backend {
namespace {

bool write_rows(std::FILE* file, const gfx::Picture& picture) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  if (!png) return false;
  png_infop info = png_create_info_struct(png);
  // Created before setjmp, so a jump back from libpng skips no destructor and the row is freed on
  // return.
  std::vector<png_byte> row(static_cast<std::size_t>(picture.width) * 3);
  // A libpng error in the calls below jumps back here, with a nonzero result.
  if (!info || setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_init_io(png, file);
  png_set_IHDR(png, info, picture.width, picture.height, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int y = 0; y < picture.height; ++y) {
    const std::uint32_t* from = picture.pixels.data() + static_cast<std::size_t>(y) * picture.width;
    for (int x = 0; x < picture.width; ++x) {
      // The pixel 0x00123456 becomes the bytes 0x12, 0x34, 0x56.
      row[3 * x] = static_cast<png_byte>(from[x] >> 16);
      row[3 * x + 1] = static_cast<png_byte>(from[x] >> 8);
      row[3 * x + 2] = static_cast<png_byte>(from[x]);
    }
    png_write_row(png, row.data());
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return true;
}

}  // namespace

std::string WritePng(const std::string& path, const gfx::Picture& picture) {
  const std::string temporary = path + ".part";
  std::FILE* file = std::fopen(temporary.c_str(), "wb");
  if (!file) return "cannot create " + path;
  const bool written = write_rows(file, picture);
  // Closing flushes buffered data, so a full disk may show only now.
  const bool closed = std::fclose(file) == 0;
  std::error_code error;
  if (written && closed) std::filesystem::rename(temporary, path, error);
  if (!written || !closed || error) {
    std::filesystem::remove(temporary, error);
    return "cannot write " + path;
  }
  return {};
}

}  // namespace backend
