// The graphics path: one viewing cycle after another. Every cycle fetches
// the material anew, even when it has not changed, and shows it in the
// full-screen frame 21 lines a page with the key hint in the frame's
// bottom band; after Esc the closing panel asks whether to fetch and view
// it again (Enter) or to end (any other key).
//
// Earlier material, shown because the copy failed, carries a line in the
// frame's top band that says it is old and why, while the copy is tried
// again (earlier_material.cpp); new material that arrives takes the
// earlier one's place at once, from its first page.

#include "gfx/graph.h"
#include "student/student.h"
#include "text/crt.h"
#include "text/keyboard.h"
#include "toolkit/bolt.h"
#include "toolkit/design_space.h"
#include "toolkit/material/material_file.h"
#include "toolkit/panel.h"
#include "toolkit/viewer/material_pages.h"
#include "toolkit/viewer/viewers.h"

namespace student {
namespace {

constexpr int kOldLineY = 11;  // the middle of the frame's top band
constexpr unsigned kOldLetters = 12, kBand = 3;

// The old material's line in the top band; with `erase`, the same text in
// the band's colour takes it away.
void MarkOld(CopyResult why, bool erase) {
  tiva::PutBoltText(tiva::ScreenCentreX(), tiva::ScaleY(kOldLineY), WhyOld(why),
                    erase ? kBand : kOldLetters, kBand);
}

// The pages until Esc; PgDn and PgUp turn them, every other key is
// ignored.
void ShowPages(tiva::MaterialPages& pages) {
  tiva::DrawMaterialPage(pages);
  for (;;) {
    const auto key = static_cast<unsigned char>(crt::ReadKey());
    if (key == crt::key::kEsc) return;
    if (key == 0 && TurnPage(pages, static_cast<unsigned char>(crt::ReadKey())))
      tiva::DrawMaterialPage(pages);
  }
}

constexpr MaterialScreen kFrame{tiva::DrawMaterialPage, MarkOld};

// The material in the frame until Esc; `why` says why it is the earlier
// one, kCopied when it is new.
void ShowMaterial(CopyResult why) {
  for (;;) {
    tiva::MaterialPages pages(tiva::kMaterialFile);
    tiva::DrawIndicator(0, 0, graph::GetMaxX(), graph::GetMaxY(), 5);
    tiva::ClearMaterialWindow();
    tiva::DrawKeyHint(false);
    if (why == CopyResult::kCopied) {
      ShowPages(pages);
      pages.close();
      return;
    }
    const bool came = ShowEarlierPages(pages, why, kFrame);
    pages.close();
    if (!came) return;
    why = CopyResult::kCopied;
  }
}

}  // namespace

void crt_ppp() {
  do {
    CopyResult failed = CopyResult::kCopied;
    const Fetched fetched = FetchMaterial(failed);
    if (fetched == Fetched::kLeft) break;
    ShowMaterial(fetched == Fetched::kEarlier ? failed : CopyResult::kCopied);
    tiva::ClearMaterialWindow();
    LIST();
  } while (static_cast<unsigned char>(crt::ReadKey()) == crt::key::kEnter);
  state.M1 = 10;
}

}  // namespace student
