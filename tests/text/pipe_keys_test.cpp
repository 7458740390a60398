#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "backend/terminal/pipe_key_decoder.h"

namespace {

// The keys decoded from piped bytes, as CP866 text with Enter as '|'.
std::string Decode(const std::vector<std::string>& chunks) {
  crt::PipeKeyDecoder decoder;
  std::vector<crt::Key> keys;
  for (const auto& chunk : chunks) decoder.feed(chunk, keys);
  decoder.finish(keys);
  std::string text;
  for (const auto& k : keys) text += k.ch == 13 ? '|' : static_cast<char>(k.ch);
  return text;
}

TEST(PipeKeys, Utf8TextAndLineEnds) {
  const struct {
    std::vector<std::string> chunks;
    std::string keys;
  } cases[] = {
      {{"ab\ncd\r\nef\rg"}, "ab|cd|ef|g"},
      {{"\r\n\r\n\n"}, "|||"},
      {{"\r", "\n", "x"}, "|x"},  // CR LF split between reads
      {{"Да"}, "\x84\xa0"},
      {{"\xd0", "\x94"}, "\x84"},  // a character split between reads
      {{"€→й"}, "??\xa9"},         // characters CP866 lacks
      {{"a\xd0"
        "b"},
       "a?b"},            // a broken sequence
      {{"a\xd0"}, "a?"},  // cut off at the end
      {{"\x1b\t\b"}, "\x1b\t\b"},
  };
  for (const auto& c : cases) EXPECT_EQ(Decode(c.chunks), c.keys) << c.chunks[0];
}

}  // namespace
