// The decoder of keys from piped standard input (backend/terminal): bytes
// that arrive one at a time give the same keys as the same bytes at once.
#include <cstdint>
#include <vector>

#include "backend/terminal/pipe_key_decoder.h"
#include "support/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes = kit_fuzz::Text(data, size);
  crt::PipeKeyDecoder at_once, by_byte;
  std::vector<crt::Key> whole, pieces;
  at_once.feed(bytes, whole);
  at_once.finish(whole);
  for (std::size_t i = 0; i < bytes.size(); ++i) by_byte.feed(bytes.substr(i, 1), pieces);
  by_byte.finish(pieces);
  if (whole.size() != pieces.size()) __builtin_trap();
  for (std::size_t i = 0; i < whole.size(); ++i)
    if (whole[i].ch != pieces[i].ch || whole[i].code != pieces[i].code) __builtin_trap();
  return 0;
}
