// Earlier material on the screen while the copy is tried again. A copy
// that failed leaves the last lesson's "v0.dan" to read; a line on the
// screen says that it is the earlier material and why, and every few
// seconds the copy is tried again, unseen (its words are kept, not shown).
// When it brings the material, the new one takes the earlier one's place
// at once. The graphics frame and the text screen each draw the page and
// the line in their own way.

#include <cstdint>

#include "dos/clock.h"
#include "student/student.h"
#include "text/crt.h"
#include "text/keyboard.h"
#include "toolkit/viewer/material_pages.h"

namespace student {
namespace {

constexpr int kWaitMs = 10;

}  // namespace

bool TurnPage(tiva::MaterialPages& pages, unsigned char code) {
  if (code == crt::key::kPgDn)
    pages.next_page();
  else if (code == crt::key::kPgUp)
    pages.previous_page();
  else
    return false;
  return true;
}

bool ShowEarlierPages(tiva::MaterialPages& pages, CopyResult why, const MaterialScreen& screen) {
  screen.draw_page(pages);
  screen.mark_old(why, false);
  MaterialCopy copy;
  std::int64_t next_try_ms = dos::NowMs() + kRetryMs;
  for (;;) {
    if (copy.running()) {
      if (copy.wait(kWaitMs)) {
        if (copy.result() == CopyResult::kCopied && LocalMaterialOpens()) return true;
        const CopyResult now =
            copy.result() == CopyResult::kCopied ? CopyResult::kFailed : copy.result();
        if (now != why) {
          screen.mark_old(why, true);
          why = now;
          screen.mark_old(why, false);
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
    if (key == 0 && TurnPage(pages, static_cast<unsigned char>(crt::ReadKey()))) {
      screen.draw_page(pages);
      screen.mark_old(why, false);
    }
  }
}

}  // namespace student
