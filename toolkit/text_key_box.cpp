#include "toolkit/text_key_box.h"

#include "core/cp866.h"
#include "text/console_io.h"
#include "text/crt.h"

namespace tiva {

using namespace rtl::literals;

void DrawTextKeyBox(std::string_view keys) {
  crt::Window(1, 1, 80, 25);
  crt::ClrScr();
  // The box fills the last three rows without scrolling the screen.
  crt::Window(1, 23, 80, 25);
  crt::WriteLn("┌────────────────────────────────────────────────────────────────────────────┐"_cp);
  crt::WriteLn(keys);
  crt::Write("└────────────────────────────────────────────────────────────────────────────┘"_cp);
  crt::Window(1, 1, 80, 25);
}

}  // namespace tiva
