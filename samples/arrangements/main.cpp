// arrangements: shows every arrangement of N objects of one kind and M of
// another in a row, one after another with a chosen delay, and tells how
// many there were.

#include <cstdint>

#include "arrangement_row.h"
#include "core/checked.h"
#include "core/cp866.h"
#include "core/runtime_error.h"
#include "gfx/graph.h"
#include "row_drawing.h"
#include "text/console_io.h"
#include "text/crt.h"

using namespace rtl::literals;

namespace {

void StartGraphics() {
  int driver = graph::Detect, mode = 0;
  graph::InitGraph(driver, mode, "");
  if (graph::GraphResult() != graph::grOk) rtl::Halt(1);
}

}  // namespace

int main() {
  std::int16_t n = 0, m = 0, delay_ms = 0;
  crt::ClrScr();
  crt::Write("Введите N = "_cp);
  crt::ReadLn(n);
  crt::Write("Введите M = "_cp);
  crt::ReadLn(m);
  crt::Write("Введите временную задержку при показе расстановок (в мсек) "_cp);
  crt::ReadLn(delay_ms);

  StartGraphics();
  arrangements::ArrangementRow row(n, m);
  arrangements::DrawRow(row);
  // The count goes past the 16-bit range already for N = M = 9.
  std::int64_t count = 1;
  while (true) {
    // The delay is an unsigned 16-bit number: a negative one is a range
    // error at the first wait.
    crt::Delay(rtl::Checked<std::uint16_t>(delay_ms, 0, 65535));
    if (!row.step()) break;
    ++count;
    arrangements::DrawRow(row);
  }
  crt::ReadKey();
  graph::CloseGraph();
  crt::WriteLn("кол-во расстановок = "_cp, count);
  crt::ReadLn();
  return 0;
}
