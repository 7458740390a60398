// The fetch that opens every viewing cycle. The interpreter copies the
// material and the local "v0.dan" is opened. When the copy fails but an
// earlier "v0.dan" opens, the caller shows it marked as old. Without a
// local file the viewer says under the interpreter's words what happened
// (the share does not answer, the teacher has not sent the material yet,
// this computer is not set up) and tries again a few seconds later, until
// the material comes. Esc during the copy or the wait leaves the viewer.

#include <algorithm>
#include <cstdint>

#include "core/cp866.h"
#include "dos/clock.h"
#include "dos/text_file.h"
#include "student/student.h"
#include "text/console_io.h"
#include "text/crt.h"
#include "text/keyboard.h"
#include "toolkit/material/material_file.h"

namespace student {
namespace {
using namespace rtl::literals;

// The rest before the next attempt, under the interpreter's words and a
// line saying what happened; true when the student pressed Esc.
bool EscWhileWaiting(CopyResult result) {
  crt::WriteLn();
  WriteWrapped(WhatHappened(result));
  crt::WriteLn("Новая попытка через несколько секунд. Выход - Esc"_cp);
  for (const std::int64_t until = dos::NowMs() + kRetryMs; dos::NowMs() < until;) {
    while (crt::KeyPressed())
      if (EscRead()) return true;
    crt::WaitForInput(static_cast<int>(std::max<std::int64_t>(until - dos::NowMs(), 1)));
  }
  return false;
}

}  // namespace

bool LocalMaterialOpens() {
  dos::TextFile f4(tiva::kMaterialFile);
  if (f4.try_reset() != 0) return false;
  f4.close();
  return true;
}

bool EscRead() {
  const auto key = static_cast<unsigned char>(crt::ReadKey());
  if (key == 0) crt::ReadKey();
  return key == crt::key::kEsc;
}

Fetched FetchMaterial(CopyResult& failed) {
  for (bool retry = false;; retry = true) {
    // A retry starts under the last try's words, which stay while it waits.
    if (!retry) ClearScreens();
    CopyResult result = COPYYY(retry);
    if (result == CopyResult::kStopped) return Fetched::kLeft;
    const bool opens = LocalMaterialOpens();
    if (result == CopyResult::kCopied && opens) return Fetched::kNew;
    // An interpreter that reports a copy that is not there failed all the same.
    if (result == CopyResult::kCopied) result = CopyResult::kFailed;
    failed = result;
    if (opens) return Fetched::kEarlier;
    if (EscWhileWaiting(result)) return Fetched::kLeft;
  }
}

}  // namespace student
