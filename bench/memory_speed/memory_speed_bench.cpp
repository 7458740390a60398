// The drawing primitives at memory speed: each of three pieces of drawing
// is timed through the graphics operations and as a bare loop that writes
// the same pixels straight into a byte framebuffer, side by side in one
// run, and the ratio of the two is printed with the bound it should keep.
//
//   arrangements' row   a step, Delay(0), the cleared 640×480 screen and
//                       20 discs of 8 circles, against memset and the
//                       midpoint circles
//   full-screen Bar     a solid Bar over the 640×350 page, against memset
//   saver step          the screen saver's step (an erasing disc, a bolt),
//                       against its pixel writes: midpoint ellipses filled
//                       row by row, Bresenham lines, three pixels
//
// The two sides take turns in short batches, and each figure is the median
// of the rounds, so that a busy machine slows both alike.
//
//   build/bench/memory_speed_bench [rounds]

#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <vector>

#include "arrangement_row.h"
#include "gfx/graph.h"
#include "row_drawing.h"
#include "support/saver_step.h"
#include "text/crt.h"

namespace {

// Tells the compiler that the pixels written so far are read, so that the
// bare loops are not optimised away.
void KeepPixels(const void* pixels) {
  asm volatile("" : : "r"(pixels) : "memory");
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

// Nanoseconds per call of `work` over a batch of `calls`.
double TimeBatch(const std::function<void()>& work, long calls) {
  const auto start = std::chrono::steady_clock::now();
  for (long i = 0; i < calls; ++i) work();
  const std::chrono::duration<double, std::nano> took = std::chrono::steady_clock::now() - start;
  return took.count() / static_cast<double>(calls);
}

// A batch of about 5 ms of the slower side.
long BatchCalls(const std::function<void()>& kit) {
  long calls = 1;
  while (TimeBatch(kit, calls) * static_cast<double>(calls) < 5e6) calls *= 2;
  return calls;
}

void Compare(const char* name, const std::function<void()>& kit, const std::function<void()>& bare,
             double bound, int rounds) {
  const long calls = BatchCalls(kit);
  std::vector<double> kit_ns, bare_ns, ratios;
  for (int round = 0; round < rounds; ++round) {
    // Alternate which side goes first, so that neither always follows the other.
    double k = 0, b = 0;
    if (round % 2 == 0) {
      k = TimeBatch(kit, calls);
      b = TimeBatch(bare, calls);
    } else {
      b = TimeBatch(bare, calls);
      k = TimeBatch(kit, calls);
    }
    kit_ns.push_back(k);
    bare_ns.push_back(b);
    ratios.push_back(k / b);
  }
  const double ratio = Median(ratios);
  std::printf("%-18s %10.1f ns %10.1f ns %8.2f %8.2f  %s\n", name, Median(kit_ns), Median(bare_ns),
              ratio, bound, ratio <= bound ? "within" : "OVER");
}

// A byte framebuffer of the bare loops.
struct Page {
  int width, height;
  std::vector<std::uint8_t> pixels;
  Page(int w, int h) : width(w), height(h), pixels(static_cast<std::size_t>(w) * h) {}
  std::uint8_t* row(int y) { return pixels.data() + static_cast<std::size_t>(y) * width; }
  void plot(int x, int y, std::uint8_t color) {
    if (x >= 0 && y >= 0 && x < width && y < height) row(y)[x] = color;
  }
  void span(int x1, int x2, int y, std::uint8_t color) {
    if (y < 0 || y >= height) return;
    x1 = std::max(x1, 0);
    x2 = std::min(x2, width - 1);
    if (x1 <= x2) std::memset(row(y) + x1, color, static_cast<std::size_t>(x2 - x1 + 1));
  }
};

// The midpoint circle, eight points a step, with no clipping: the row's
// discs lie inside the screen.
void BareCircle(Page& page, int cx, int cy, int r, std::uint8_t color) {
  int x = r, y = 0, err = 1 - r;
  while (x >= y) {
    page.row(cy + y)[cx + x] = color;
    page.row(cy + y)[cx - x] = color;
    page.row(cy - y)[cx + x] = color;
    page.row(cy - y)[cx - x] = color;
    page.row(cy + x)[cx + y] = color;
    page.row(cy + x)[cx - y] = color;
    page.row(cy - x)[cx + y] = color;
    page.row(cy - x)[cx - y] = color;
    ++y;
    if (err < 0) {
      err += 2 * y + 1;
    } else {
      --x;
      err += 2 * (y - x) + 1;
    }
  }
}

// A point of an ellipse's first quadrant, left unset until written.
struct QuadrantPoint {
  int x, y;
};

// The midpoint ellipse of half-axes a and b: the points of its first
// quadrant, into `points`; returns their number.
int MidpointEllipse(int a, int b, QuadrantPoint* points) {
  const long a2 = static_cast<long>(a) * a, b2 = static_cast<long>(b) * b;
  long x = 0, y = b;
  long dx = 0, dy = 2 * a2 * y;
  long p = 4 * b2 - 4 * a2 * b + a2;  // four times the decision value
  int count = 0;
  while (dx < dy) {
    points[count++] = {static_cast<int>(x), static_cast<int>(y)};
    ++x;
    dx += 2 * b2;
    if (p < 0) {
      p += 4 * (dx + b2);
    } else {
      --y;
      dy -= 2 * a2;
      p += 4 * (dx - dy + b2);
    }
  }
  p = b2 * (2 * x + 1) * (2 * x + 1) + 4 * a2 * (y - 1) * (y - 1) - 4 * a2 * b2;
  while (y >= 0) {
    points[count++] = {static_cast<int>(x), static_cast<int>(y)};
    --y;
    dy -= 2 * a2;
    if (p > 0) {
      p += 4 * (a2 - dy);
    } else {
      ++x;
      dx += 2 * b2;
      p += 4 * (dx - dy + a2);
    }
  }
  return count;
}

// A filled ellipse of half-axes up to 15 with its outline: the rows filled
// out to the widths the midpoint steps reach, then the outline's points.
void BareFillEllipse(Page& page, int cx, int cy, int a, int b, std::uint8_t fill,
                     std::uint8_t outline) {
  QuadrantPoint points[64];
  const int count = MidpointEllipse(a, b, points);
  int half[16] = {};
  for (int i = 0; i < count; ++i) half[points[i].y] = std::max(half[points[i].y], points[i].x);
  for (int dy = -b; dy <= b; ++dy)
    page.span(cx - half[std::abs(dy)], cx + half[std::abs(dy)], cy + dy, fill);
  for (int i = 0; i < count; ++i) {
    const int x = points[i].x, y = points[i].y;
    page.plot(cx + x, cy + y, outline);
    page.plot(cx - x, cy + y, outline);
    page.plot(cx + x, cy - y, outline);
    page.plot(cx - x, cy - y, outline);
  }
}

void BareLine(Page& page, int x1, int y1, int x2, int y2, std::uint8_t color) {
  const int dx = std::abs(x2 - x1), dy = std::abs(y2 - y1);
  const int sx = x1 < x2 ? 1 : -1, sy = y1 < y2 ? 1 : -1;
  int err = dx - dy;
  for (;;) {
    page.plot(x1, y1, color);
    if (x1 == x2 && y1 == y2) break;
    const int e2 = 2 * err;
    if (e2 > -dy) {
      err -= dy;
      x1 += sx;
    }
    if (e2 < dx) {
      err += dx;
      y1 += sy;
    }
  }
}

void StartGraphics(int driver, int mode) {
  int d = driver, m = mode;
  graph::InitGraph(d, m, "");
  if (graph::GraphResult() != graph::grOk) {
    std::fprintf(stderr, "memory_speed_bench: graphics did not start\n");
    std::exit(1);
  }
}

void CompareArrangementsRow(int rounds) {
  StartGraphics(graph::VGA, graph::VGAHi);
  arrangements::ArrangementRow row(10, 10);
  const auto kit = [&] {
    crt::Delay(0);
    if (!row.step()) row = arrangements::ArrangementRow(10, 10);
    arrangements::DrawRow(row);
  };
  Page page(640, 480);
  const auto bare = [&] {
    std::memset(page.pixels.data(), 0, page.pixels.size());
    for (int i = 0; i < 20; ++i) {
      const std::uint8_t color = i % 2 == 0 ? graph::Red : graph::Green;
      for (int r = 1; r <= 8; ++r) BareCircle(page, 16 + i * 32, 237, r, color);
    }
    KeepPixels(page.pixels.data());
  };
  Compare("arrangements row", kit, bare, 2.0, rounds);
  graph::CloseGraph();
}

void CompareFullScreenBar(int rounds) {
  StartGraphics(graph::EGA, graph::EGAHi);
  graph::SetFillStyle(graph::SolidFill, graph::LightBlue);
  const auto kit = [] { graph::Bar(0, 0, 639, 349); };
  Page page(640, 350);
  const auto bare = [&] {
    std::memset(page.pixels.data(), graph::LightBlue, page.pixels.size());
    KeepPixels(page.pixels.data());
  };
  Compare("full-screen Bar", kit, bare, 1.3, rounds);
  graph::CloseGraph();
}

void CompareSaverStep(int rounds) {
  StartGraphics(graph::EGA, graph::EGAHi);
  graph::SetActivePage(1);
  graph::SetVisualPage(1);
  bench_support::SaverSteps saver;
  const auto kit = [&] { saver.step(); };
  Page page(640, 350);
  bench_support::PseudoRandom bare_points;
  graph::PointType bare_stars[20] = {};
  int bare_i = 0;
  const auto bare = [&] {
    graph::PointType& star = bare_stars[bare_i];
    BareFillEllipse(page, star.x, star.y, 5, 3, graph::Black, graph::Black);
    star = {bare_points.next(640), bare_points.next(350)};
    const int x = star.x, y = star.y;
    BareFillEllipse(page, x, y, 5, 3, graph::Cyan, graph::Black);
    BareLine(page, x + 2, y - 2, x - 2, y + 2, graph::Black);
    BareLine(page, x + 3, y - 2, x - 1, y + 2, graph::DarkGray);
    page.plot(x - 2, y - 1, graph::White);
    page.plot(x - 3, y, graph::White);
    page.plot(x - 1, y - 1, graph::White);
    bare_i = (bare_i + 1) % 20;
    KeepPixels(page.pixels.data());
  };
  Compare("saver step", kit, bare, 1.5, rounds);
  graph::CloseGraph();
}

}  // namespace

int main(int argc, char** argv) {
  ::setenv("TIVA_DISPLAY", "headless", 1);
  ::setenv("TIVA_CLOCK", "virtual", 1);
  const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 21;
  std::printf("%-18s %13s %13s %8s %8s\n", "", "kit", "bare loop", "ratio", "bound");
  CompareArrangementsRow(rounds);
  CompareFullScreenBar(rounds);
  CompareSaverStep(rounds);
  return 0;
}
