// The graphics path: one viewing cycle after another. Every cycle fetches
// the material anew, even when it has not changed, and shows it in the
// full-screen frame 21 lines a page with the key hint in the frame's
// bottom band; after Esc the closing panel asks whether to fetch and view
// it again (Enter) or to end (any other key).
//
// Earlier material, shown because the copy failed, carries a line in the
// frame's top band that says it is old and why. Meanwhile the copy is
// tried again every few seconds, unseen, and new material that arrives
// takes the earlier one's place at once, from its first page.

#include <cstdint>

#include "dos/clock.h"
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

constexpr int kWaitMs = 10;
constexpr int kOldLineY = 11;  // the middle of the frame's top band
constexpr unsigned kOldLetters = 12, kBand = 3;

// The old material's line in the top band; with `erase`, the same text in
// the band's colour takes it away.
void MarkOld(CopyResult why, bool erase) {
  tiva::PutBoltText(tiva::ScreenCentreX(), tiva::ScaleY(kOldLineY), WhyOld(why),
                    erase ? kBand : kOldLetters, kBand);
}

// Turns the page for PgDn and PgUp; false for any other key.
bool TurnPage(tiva::MaterialPages& pages, unsigned char code) {
  if (code == crt::key::kPgDn)
    pages.next_page();
  else if (code == crt::key::kPgUp)
    pages.previous_page();
  else
    return false;
  tiva::DrawMaterialPage(pages);
  return true;
}

// The pages until Esc; PgDn and PgUp turn them, every other key is
// ignored.
void ShowPages(tiva::MaterialPages& pages) {
  for (;;) {
    const auto key = static_cast<unsigned char>(crt::ReadKey());
    if (key == crt::key::kEsc) return;
    if (key == 0) TurnPage(pages, static_cast<unsigned char>(crt::ReadKey()));
  }
}

// The earlier material's pages, as ShowPages, while the copy is tried
// again; true when new material has come, false for Esc.
bool ShowEarlierPages(tiva::MaterialPages& pages, CopyResult why) {
  MaterialCopy copy;
  std::int64_t next_try_ms = dos::NowMs() + kRetryMs;
  for (;;) {
    if (copy.running()) {
      if (copy.wait(kWaitMs)) {
        if (copy.result() == CopyResult::kCopied && LocalMaterialOpens()) return true;
        if (copy.result() != why) {
          MarkOld(why, true);
          why = copy.result() == CopyResult::kCopied ? CopyResult::kFailed : copy.result();
          MarkOld(why, false);
        }
        next_try_ms = dos::NowMs() + kRetryMs;
      }
    } else if (dos::NowMs() >= next_try_ms) {
      copy.start();
    } else {
      crt::Delay(kWaitMs);
    }
    if (!crt::KeyPressed()) continue;
    const auto key = static_cast<unsigned char>(crt::ReadKey());
    if (key == crt::key::kEsc) {
      copy.stop();
      return false;
    }
    if (key == 0) TurnPage(pages, static_cast<unsigned char>(crt::ReadKey()));
  }
}

// The material in the frame until Esc; `why` says why it is the earlier
// one, kCopied when it is new.
void ShowMaterial(CopyResult why) {
  for (;;) {
    tiva::MaterialPages pages(tiva::kMaterialFile);
    tiva::DrawIndicator(0, 0, graph::GetMaxX(), graph::GetMaxY(), 5);
    tiva::ClearMaterialWindow();
    tiva::DrawKeyHint(false);
    tiva::DrawMaterialPage(pages);
    if (why == CopyResult::kCopied) {
      ShowPages(pages);
      pages.close();
      return;
    }
    MarkOld(why, false);
    const bool came = ShowEarlierPages(pages, why);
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
