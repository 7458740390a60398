// The copy of the material on the screen. A line says that the material
// is being copied before anything may wait, since a share that does not
// answer can hold the copy up to its time limit; the viewer keeps reading
// keys meanwhile, and Esc stops the copy. The interpreter's words follow
// when it is done; the next attempt or the viewer's frame covers them.
// A retry starts under the last try's words, so that a share that does not
// answer, which holds each copy up to its time limit, leaves the reason on
// the screen meanwhile; the new words then replace them.
//
// A copy usually takes a moment. Keys typed during its first half second
// are left for the screen that follows, as keys typed ahead are; only a
// copy that takes longer reads them.

#include <cstdint>

#include "core/cp866.h"
#include "dos/clock.h"
#include "gfx/graph.h"
#include "student/student.h"
#include "text/console_io.h"
#include "text/crt.h"

namespace student {
namespace {
using namespace rtl::literals;

constexpr int kWaitMs = 10;
constexpr int kTypeAheadMs = 500;

}  // namespace

void ClearScreens() {
  graph::ClearDevice();
  crt::ClrScr();
}

CopyResult COPYYY(bool under_last_try) {
  const std::string notice = std::string("Копирование материала из "_cp) + state.PathInst + "...";
  WriteWrapped(notice);
  MaterialCopy copy;
  copy.start();
  const std::int64_t keys_from_ms = dos::NowMs() + kTypeAheadMs;
  while (!copy.wait(kWaitMs)) {
    if (dos::NowMs() >= keys_from_ms && crt::KeyPressed() && EscRead()) {
      copy.stop();
      return CopyResult::kStopped;
    }
  }
  if (under_last_try) {
    ClearScreens();
    WriteWrapped(notice);
  }
  // The interpreter's lines, each broken between words.
  for (std::string_view said = copy.said(); !said.empty();) {
    const std::size_t end = said.find('\n');
    std::string_view line = said.substr(0, end);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    WriteWrapped(line);
    said.remove_prefix(end == std::string_view::npos ? said.size() : end + 1);
  }
  return copy.result();
}

}  // namespace student
