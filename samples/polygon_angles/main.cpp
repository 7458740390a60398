// polygon_angles: tells for every vertex of a polygon, read from
// "ugolnik.txt" or drawn in a small graphics editor, whether its angle is
// acute, right or obtuse.

#include "angle_kinds.h"
#include "core/cp866.h"
#include "polygon.h"
#include "polygon_editor.h"
#include "polygon_file.h"
#include "text/console_io.h"
#include "text/crt.h"

using namespace rtl::literals;
using polygon_angles::AngleKind;

namespace {

std::string_view KindText(AngleKind kind) {
  switch (kind) {
    case AngleKind::kAcute:
      return " - острый"_cp;
    case AngleKind::kRight:
      return " - прямой"_cp;
    case AngleKind::kObtuse:
      // The last kind leaves the switch, so the final return gives a text on every path.
      break;
  }
  return " - тупой"_cp;
}

void Report(const std::vector<AngleKind>& kinds) {
  crt::WriteLn("Вот результаты проверки:"_cp);
  for (std::size_t i = 0; i < kinds.size(); ++i)
    crt::WriteLn("Угол "_cp, static_cast<int>(i + 1), KindText(kinds[i]));
  crt::ReadLn();
}

}  // namespace

int main() {
  crt::ClrScr();
  crt::WriteLn("Задавать угольник из файла ugolnik.txt или с помощью редактора (Y/N)"_cp);
  // Only the first character decides, and anything but Y or y chooses the editor. The ReadLn after
  // it drops the rest of the line, which would otherwise satisfy a later wait for Enter.
  const char answer = crt::Input().read_char();
  crt::ReadLn();

  polygon_angles::Polygon polygon;
  bool read_from_file = false;
  if (answer == 'Y' || answer == 'y') {
    read_from_file = polygon_angles::ReadPolygonFile(polygon);
    if (!read_from_file) {
      crt::WriteLn("Неправильно оформлен файл ввода. Запускаю редактор"_cp);
      // The pause leaves the message readable before the editor clears the screen.
      crt::Delay(5000);
    }
  }
  // Reached both when the file was declined and when reading it failed.
  if (!read_from_file) polygon_angles::RunEditor(polygon);

  const std::vector<AngleKind> kinds = polygon_angles::ClassifyAngles(polygon);
  // Fewer than three vertices give no kinds, and the program then ends without a report.
  if (!kinds.empty()) Report(kinds);
  return 0;
}
