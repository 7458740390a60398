// The fetch that opens every viewing cycle. The material is there when the
// interpreter has copied it and the local "v0.dan" opens. Until then the
// attempt repeats, a second apart, for the teacher may not have sent it
// yet; a failed copy never counts, so a copy left from an earlier lesson
// is not shown as this lesson's. Esc while waiting leaves the viewer.

#include <cstdint>

#include "dos/clock.h"
#include "dos/text_file.h"
#include "gfx/graph.h"
#include "student/student.h"
#include "text/crt.h"
#include "text/keyboard.h"
#include "toolkit/material/material_file.h"

namespace student {
namespace {

constexpr unsigned kRetryMs = 1000;
constexpr unsigned kPollMs = 10;

bool LocalMaterialOpens() {
  dos::TextFile f4(tiva::kMaterialFile);
  if (f4.try_reset() != 0) return false;
  f4.close();
  return true;
}

// The rest before the next attempt; true when the student pressed Esc.
bool EscWhileWaiting() {
  for (const std::int64_t until = dos::NowMs() + kRetryMs; dos::NowMs() < until;) {
    while (crt::KeyPressed()) {
      const auto key = static_cast<unsigned char>(crt::ReadKey());
      if (key == crt::key::kEsc) return true;
      if (key == 0) crt::ReadKey();  // the code of an extended key
    }
    crt::Delay(kPollMs);
  }
  return false;
}

}  // namespace

bool FetchMaterial() {
  for (;;) {
    // The graphics page and the text cells, whichever is shown, so that
    // the interpreter's words stand alone at the top.
    graph::ClearDevice();
    crt::ClrScr();
    if (COPYYY() && LocalMaterialOpens()) return true;
    if (EscWhileWaiting()) return false;
  }
}

}  // namespace student
