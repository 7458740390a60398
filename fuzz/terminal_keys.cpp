// The decoder of keys typed on a terminal (backend/terminal): bytes that
// arrive one at a time give the same keys as the same bytes at once.
#include <cstdint>
#include <vector>

#include "backend/terminal/terminal_key_decoder.h"
#include "support/fuzz_support.h"

namespace {

bool Same(const std::vector<crt::Key>& a, const std::vector<crt::Key>& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (a[i].ch != b[i].ch || a[i].code != b[i].code) return false;
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes = kit_fuzz::Text(data, size);
  crt::TerminalKeyDecoder at_once, by_byte;
  std::vector<crt::Key> whole, pieces;
  at_once.feed(bytes, whole);
  for (std::size_t i = 0; i < bytes.size(); ++i) by_byte.feed(bytes.substr(i, 1), pieces);
  if (!Same(whole, pieces) || at_once.pending() != by_byte.pending()) __builtin_trap();
  at_once.flush(whole);
  by_byte.flush(pieces);
  if (!Same(whole, pieces) || at_once.pending()) __builtin_trap();
  return 0;
}
