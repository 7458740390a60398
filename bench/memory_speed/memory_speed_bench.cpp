// The drawing primitives at memory speed: each of three pieces of drawing
// is timed through the graphics operations and as a bare loop that does the
// same work straight into a byte framebuffer, and no more, side by side in
// one run; the ratio of the two is printed with the bound it should keep.
//
//   arrangements' row   a step, Delay(0), the cleared screen and 20 discs
//                       of 8 circles, against clearing the same 17 rows and
//                       writing each disc's pixels once
//   full-screen Bar     a solid Bar over the 640×350 page, against memset
//   saver step          the console's own screen saver step (an erasing
//                       disc, a bolt), against writing the same pixels from
//                       lists of their places worked out beforehand,
//                       clipped at the page's edges as the step is
//
// The bare loops' pixels are the kit's own: each list is read back from
// one drawing of its shape through the graphics operations. After the runs
// the kit's page and the bare loop's page are compared byte for byte, from
// the same start, so that a faster kit that draws otherwise is caught.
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
#include <iterator>
#include <memory>
#include <utility>
#include <vector>

#include "arrangement_row.h"
#include "dos/random.h"
#include "gfx/graph.h"
#include "row_drawing.h"
#include "text/crt.h"
#include "toolkit/bolt.h"
#include "toolkit/star_field.h"
#include "toolkit/state.h"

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

// A pixel of a shape: its place from the shape's centre, and its colour.
struct ShapePixel {
  int dx, dy;
  std::uint8_t color;
};

// The pixels the graphics operations give a shape drawn around the centre
// of a page painted in `ground`, a colour the shape does not use: every
// pixel that is no longer `ground`, within `reach` of the centre.
template <typename Draw>
std::vector<ShapePixel> ReadBackShape(int reach, std::uint8_t ground, Draw draw) {
  const int cx = graph::GetMaxX() / 2, cy = graph::GetMaxY() / 2;
  graph::SetFillStyle(graph::SolidFill, ground);
  graph::Bar(0, 0, graph::GetMaxX(), graph::GetMaxY());
  draw(cx, cy);
  std::vector<ShapePixel> pixels;
  for (int dy = -reach; dy <= reach; ++dy)
    for (int dx = -reach; dx <= reach; ++dx)
      if (const int c = graph::GetPixel(cx + dx, cy + dy); c != ground)
        pixels.push_back({dx, dy, static_cast<std::uint8_t>(c)});
  graph::ClearDevice();
  return pixels;
}

// A shape's pixels as places in rows of `stride` bytes, for a centre whose
// shape lies wholly on the page.
struct PlacedShape {
  std::vector<ShapePixel> pixels;
  std::vector<std::ptrdiff_t> places;
  int reach_x = 0, reach_y = 0;
  PlacedShape(std::vector<ShapePixel> shape, int stride) : pixels(std::move(shape)) {
    for (const ShapePixel& p : pixels) {
      places.push_back(static_cast<std::ptrdiff_t>(p.dy) * stride + p.dx);
      reach_x = std::max(reach_x, std::abs(p.dx));
      reach_y = std::max(reach_y, std::abs(p.dy));
    }
  }
  // The shape in one colour.
  void put(Page& page, int cx, int cy, std::uint8_t color) const {
    std::uint8_t* centre = page.row(cy) + cx;
    for (const std::ptrdiff_t place : places) centre[place] = color;
  }
  // The shape in its own colours, clipped where it crosses the page's edge.
  void put_clipped(Page& page, int cx, int cy) const {
    if (cx - reach_x >= 0 && cy - reach_y >= 0 && cx + reach_x < page.width &&
        cy + reach_y < page.height) {
      std::uint8_t* centre = page.row(cy) + cx;
      for (std::size_t i = 0; i < places.size(); ++i) centre[places[i]] = pixels[i].color;
      return;
    }
    for (const ShapePixel& p : pixels) page.plot(cx + p.dx, cy + p.dy, p.color);
  }
};

// Whether the kit's active page holds exactly the bare loop's pixels.
bool SamePage(const Page& page) {
  for (int y = 0; y < page.height; ++y)
    for (int x = 0; x < page.width; ++x)
      if (graph::GetPixel(x, y) != page.pixels[static_cast<std::size_t>(y) * page.width + x])
        return false;
  return true;
}

void ReportCheck(const char* name, bool same) {
  std::printf("%-18s pages after the runs: %s\n", "", same ? "the same" : "DIFFERENT");
  if (!same) std::fprintf(stderr, "memory_speed_bench: %s: the kit drew other pixels\n", name);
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
  constexpr int kRowY = 237, kPlaces = 20, kSpacing = 640 / kPlaces;
  const PlacedShape disc(ReadBackShape(8, graph::Yellow,
                                       [](int cx, int cy) {
                                         graph::SetColor(graph::Red);
                                         for (int r = 1; r <= 8; ++r) graph::Circle(cx, cy, r);
                                       }),
                         640);
  arrangements::ArrangementRow row(10, 10);
  const auto kit = [&] {
    crt::Delay(0);
    if (!row.step()) row = arrangements::ArrangementRow(10, 10);
    arrangements::DrawRow(row);
  };
  Page page(640, 480);
  arrangements::ArrangementRow bare_row(10, 10);
  const auto bare = [&] {
    if (!bare_row.step()) bare_row = arrangements::ArrangementRow(10, 10);
    // The rows the discs cover are all the clearing has to do.
    std::memset(page.row(kRowY - disc.reach_y), 0,
                static_cast<std::size_t>(page.width) * (2 * disc.reach_y + 1));
    for (int i = 1; i <= kPlaces; ++i)
      disc.put(page, kSpacing / 2 + (i - 1) * kSpacing, kRowY,
               bare_row.first_kind_at(i) ? graph::Green : graph::Red);
    KeepPixels(page.pixels.data());
  };
  Compare("arrangements row", kit, bare, 1.3, rounds);
  row = bare_row = arrangements::ArrangementRow(10, 10);
  kit();
  bare();
  ReportCheck("arrangements row", SamePage(page));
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
  Compare("full-screen Bar", kit, bare, 1.1, rounds);
  ReportCheck("full-screen Bar", SamePage(page));
  graph::CloseGraph();
}

// The points of both sides come from the platform's generator, started
// from the same seed before the runs that are compared.
void StartPoints() {
  ::setenv("TIVA_SEED", "1", 1);
  dos::Randomize();
}

void CompareSaverStep(int rounds) {
  StartGraphics(graph::EGA, graph::EGAHi);
  tiva::state.M = graph::EGAHi;  // the console's colour mode
  graph::SetActivePage(1);
  graph::SetVisualPage(1);
  int x_aspect = 0, y_aspect = 0;
  graph::GetAspectRatio(x_aspect, y_aspect);
  const int erase_y_radius = 5 * x_aspect / y_aspect;
  const PlacedShape eraser(ReadBackShape(8, graph::Magenta,
                                         [&](int cx, int cy) {
                                           graph::SetColor(graph::Black);
                                           graph::SetFillStyle(graph::SolidFill, graph::Black);
                                           graph::FillEllipse(cx, cy, 5, erase_y_radius);
                                         }),
                           640);
  const PlacedShape bolt(ReadBackShape(8, graph::Magenta, tiva::PutBolt), 640);
  StartPoints();
  auto field = std::make_unique<tiva::StarField>();
  const auto kit = [&] { field->step(); };
  Page page(640, 350);
  graph::PointType bare_stars[20] = {};
  int bare_i = 0;
  const auto bare = [&] {
    graph::PointType& star = bare_stars[bare_i];
    eraser.put_clipped(page, star.x, star.y);
    star = {dos::Random(640), dos::Random(350)};
    bolt.put_clipped(page, star.x, star.y);
    bare_i = (bare_i + 1) % 20;
    KeepPixels(page.pixels.data());
  };
  Compare("saver step", kit, bare, 1.5, rounds);
  // From the same start, far enough for the ring to erase: the kit's steps
  // first, then the bare loop's from the same seed.
  graph::ClearDevice();
  StartPoints();
  field = std::make_unique<tiva::StarField>();
  for (int i = 0; i < 1000; ++i) kit();
  std::memset(page.pixels.data(), 0, page.pixels.size());
  std::fill(std::begin(bare_stars), std::end(bare_stars), graph::PointType{});
  bare_i = 0;
  StartPoints();
  for (int i = 0; i < 1000; ++i) bare();
  ReportCheck("saver step", SamePage(page));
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
