// best_site: reads weighted points from "z1input.dat", chooses the one with
// the least weighted sum of distances to the others, and writes its
// coordinates on the screen and to "z1output.dat".

#include <cstdint>
#include <string>
#include <vector>

#include "best_site.h"
#include "core/translated.h"
#include "dos/io_error.h"
#include "dos/text_file.h"
#include "text/console_io.h"

namespace {

constexpr char kInputName[] = "z1input.dat";
constexpr char kOutputName[] = "z1output.dat";
constexpr std::size_t kMaxPoints = 30;

struct Input {
  int n = 0;  // points considered
  std::vector<best_site::Point> points;
};

std::int16_t ReadValue(dos::TextFile& file) {
  std::int16_t value = 0;
  file.read(value);
  return value;
}

// N, then one point a line until the end of the file. Lines of blanks hold
// no point, and lines after the last point that fits are not read.
Input ReadInput() {
  dos::TextFile file(kInputName);
  file.bound(dos::kShortTextMost, dos::TextOrigin::kEdited);
  file.reset();
  Input in;
  in.n = ReadValue(file);
  file.skip_line();
  while (in.points.size() < kMaxPoints && !file.seek_eof()) {
    best_site::Point p;
    p.x = ReadValue(file);
    p.y = ReadValue(file);
    p.w = ReadValue(file);
    file.skip_line();
    in.points.push_back(p);
  }
  file.close();
  return in;
}

}  // namespace

int main() {
  const Input in = ReadInput();
  if (in.n < 1 || in.n > static_cast<int>(kMaxPoints))
    dos::IoError(
        201, kInputName,
        rtl::Say("N = %s, 1 to %s expected", std::to_string(in.n), std::to_string(kMaxPoints)));
  if (in.n > static_cast<int>(in.points.size()))
    dos::IoError(100, kInputName,
                 rtl::Fill(rtl::tr_n("N = %s, but the file holds %s point",
                                     "N = %s, but the file holds %s points", in.points.size()),
                           std::to_string(in.n), std::to_string(in.points.size())));

  const auto considered = std::span(in.points).first(in.n);
  const best_site::Point& best = considered[best_site::BestPoint(considered)];
  crt::WriteLn(best.x, " ", best.y);
  dos::TextFile out(kOutputName);
  out.rewrite();
  out.writeln(best.x, " ", best.y);
  out.close();
  return 0;
}
