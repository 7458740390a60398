#include "core/cp866.h"
#include "text/console_io.h"
#include "text/crt.h"
#include "text/keyboard.h"
#include "toolkit/material/material_file.h"
#include "toolkit/text_key_box.h"
#include "toolkit/viewer/material_pages.h"
#include "toolkit/viewer/viewers.h"

namespace tiva {
namespace {
using namespace rtl::literals;

constexpr std::string_view kBoxKeys =
    "│       PgDn - след.стр.       PgUp - пред.стр.         Esc - выход          │"_cp;

}  // namespace

void OpenTextMaterialScreen() {
  DrawTextKeyBox(kBoxKeys);
  crt::Window(1, 1, kTextPageColumns, kTextPageRows);
}

void DrawTextMaterialPage(const MaterialPages& pages) {
  crt::ClrScr();
  for (const std::string& line : pages.lines()) {
    crt::Write(line);
    // Writing a row's last column moves the cursor to the next row
    // already; a line end after it would leave an empty row.
    if (line.size() < kTextPageColumns) crt::WriteLn();
  }
}

void crt_tiv(rtl::String& /*t0*/, mas& /*z0*/, mas1& /*s0*/, int16& NumProc) {
  OpenTextMaterialScreen();
  MaterialPages pages(kMaterialFile);
  DrawTextMaterialPage(pages);
  for (;;) {
    // Every key but Esc is taken as the start of an extended key.
    if (static_cast<unsigned char>(crt::ReadKey()) == crt::key::kEsc) break;
    const auto code = static_cast<unsigned char>(crt::ReadKey());
    if (code == crt::key::kPgDn)
      pages.next_page();
    else if (code == crt::key::kPgUp)
      pages.previous_page();
    else
      pages.same_page();
    DrawTextMaterialPage(pages);
    if (code == crt::key::kEsc) break;
  }
  pages.close();
  NumProc = kOutputModeScreen;
  state.ch1 = '0';
  crt::Window(1, 1, 80, 25);
  crt::ClrScr();
}

}  // namespace tiva
