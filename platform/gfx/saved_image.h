#pragma once
// Saved screen areas (GetImage, PutImage, ImageSize). The format is the
// platform's own: the width and the height as two little-endian 16-bit
// words, then one palette index per pixel, row by row.

#include <cstddef>
#include <cstdint>

#include "gfx/painter.h"

namespace gfx {

inline constexpr std::size_t kImageHeaderBytes = 4;

// Bytes needed to save the area with corners (x1, y1) and (x2, y2).
std::size_t SavedImageSize(int x1, int y1, int x2, int y2);

// Saves the area; pixels outside the page are saved as 0.
void SaveImage(const Painter& painter, int x1, int y1, int x2, int y2, void* bitmap);

// How a saved image meets the pixels it is put on.
enum class PutOp { kCopy = 0, kXor = 1, kOr = 2, kAnd = 3, kNot = 4 };

// Puts a saved image with its top-left corner at (x, y); the part outside
// the page is left out.
void RestoreImage(Painter& painter, int x, int y, const void* bitmap, PutOp op);

}  // namespace gfx
