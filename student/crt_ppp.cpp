// The graphics path: one viewing cycle after another. Every cycle fetches
// the material anew, even when it has not changed, and shows it in the
// full-screen frame 21 lines a page with the key hint in the frame's
// bottom band; after Esc the closing panel asks whether to fetch and view
// it again (Enter) or to end (any other key).

#include "gfx/graph.h"
#include "student/student.h"
#include "text/crt.h"
#include "text/keyboard.h"
#include "toolkit/material/material_file.h"
#include "toolkit/panel.h"
#include "toolkit/viewer/material_pages.h"
#include "toolkit/viewer/viewers.h"

namespace student {
namespace {

// The pages until Esc; PgDn and PgUp turn them, every other key is
// ignored.
void ShowPages(tiva::MaterialPages& pages) {
  tiva::DrawMaterialPage(pages);
  for (;;) {
    const auto key = static_cast<unsigned char>(crt::ReadKey());
    if (key == crt::key::kEsc) return;
    if (key != 0) continue;
    const auto code = static_cast<unsigned char>(crt::ReadKey());
    if (code == crt::key::kPgDn)
      pages.next_page();
    else if (code == crt::key::kPgUp)
      pages.previous_page();
    else
      continue;
    tiva::DrawMaterialPage(pages);
  }
}

}  // namespace

void crt_ppp() {
  do {
    if (!FetchMaterial()) break;
    tiva::MaterialPages pages(tiva::kMaterialFile);
    tiva::DrawIndicator(0, 0, graph::GetMaxX(), graph::GetMaxY(), 5);
    tiva::ClearMaterialWindow();
    tiva::DrawKeyHint(false);
    ShowPages(pages);
    pages.close();
    tiva::ClearMaterialWindow();
    LIST();
  } while (static_cast<unsigned char>(crt::ReadKey()) == crt::key::kEnter);
  state.M1 = 10;
}

}  // namespace student
