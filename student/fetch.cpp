// The fetch that opens every viewing cycle. The interpreter copies the
// material and the local "v0.dan" is opened. When the copy fails but an
// earlier "v0.dan" opens, the student may read it again, the lesson's
// share being down perhaps; the interpreter's words stay on the screen
// with a line of ours saying that the copy failed, so that nobody takes
// the earlier material for new, until a key is pressed. Without a local
// file the attempt repeats, a second apart, under a line that says what
// the viewer waits for, since the teacher may not have sent the material
// yet. Esc on either screen leaves the viewer.

#include <cstdint>

#include "core/cp866.h"
#include "dos/clock.h"
#include "dos/text_file.h"
#include "gfx/graph.h"
#include "student/student.h"
#include "text/console_io.h"
#include "text/crt.h"
#include "text/keyboard.h"
#include "toolkit/material/material_file.h"

namespace student {
namespace {
using namespace rtl::literals;

constexpr unsigned kRetryMs = 1000;
constexpr unsigned kPollMs = 10;

bool LocalMaterialOpens() {
  dos::TextFile f4(tiva::kMaterialFile);
  if (f4.try_reset() != 0) return false;
  f4.close();
  return true;
}

// Reads one key, the code of an extended key with it; true for Esc.
bool EscRead() {
  const auto key = static_cast<unsigned char>(crt::ReadKey());
  if (key == 0) crt::ReadKey();
  return key == crt::key::kEsc;
}

// The rest before the next attempt, under the interpreter's words and a
// line saying what the viewer waits for; true when the student pressed
// Esc.
bool EscWhileWaiting() {
  crt::WriteLn();
  crt::WriteLn("Ожидается материал от учителя. Выход - Esc"_cp);
  for (const std::int64_t until = dos::NowMs() + kRetryMs; dos::NowMs() < until;) {
    while (crt::KeyPressed())
      if (EscRead()) return true;
    crt::Delay(kPollMs);
  }
  return false;
}

// After a failed copy, below the interpreter's words: true when the
// student asks for the earlier material, false for Esc.
bool EarlierMaterialWanted() {
  crt::WriteLn();
  crt::WriteLn("Новый материал не получен: копирование не удалось."_cp);
  crt::WriteLn("Любая клавиша - показать прежний материал, Esc - выход"_cp);
  return !EscRead();
}

}  // namespace

bool FetchMaterial() {
  for (;;) {
    // The graphics page and the text cells, whichever is shown, so that
    // the interpreter's words stand at the top.
    graph::ClearDevice();
    crt::ClrScr();
    const bool copied = COPYYY();
    if (LocalMaterialOpens()) return copied || EarlierMaterialWanted();
    if (EscWhileWaiting()) return false;
  }
}

}  // namespace student
