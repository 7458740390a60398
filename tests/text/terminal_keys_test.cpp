#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "backend/terminal/terminal_key_decoder.h"

namespace {

// Keys as text: a plain key is its byte, an extended key "<code>".
std::string Keys(const std::vector<crt::Key>& keys) {
  std::string text;
  for (const auto& k : keys)
    text +=
        k.ch != 0 ? std::string(1, static_cast<char>(k.ch)) : "<" + std::to_string(k.code) + ">";
  return text;
}

std::string Decode(const std::vector<std::string>& reads, bool wait_out = true) {
  crt::TerminalKeyDecoder decoder;
  std::vector<crt::Key> keys;
  for (const auto& bytes : reads) decoder.feed(bytes, keys);
  if (wait_out) decoder.flush(keys);
  return Keys(keys);
}

TEST(TerminalKeys, ExtendedKeysOfCommonTerminals) {
  const struct {
    const char* bytes;
    const char* keys;
  } cases[] = {
      // xterm and its kin, normal and application cursor mode
      {"\x1b[A\x1b[B\x1b[C\x1b[D", "<72><80><77><75>"},
      {"\x1bOA\x1bOB\x1bOC\x1bOD", "<72><80><77><75>"},
      {"\x1b[H\x1b[F\x1bOH\x1bOF", "<71><79><71><79>"},
      {"\x1b[2~\x1b[3~\x1b[5~\x1b[6~", "<82><83><73><81>"},
      {"\x1bOP\x1bOQ\x1bOR\x1bOS", "<59><60><61><62>"},
      {"\x1b[15~\x1b[17~\x1b[18~\x1b[19~\x1b[20~\x1b[21~", "<63><64><65><66><67><68>"},
      {"\x1b[23~\x1b[24~", "<133><134>"},
      // the Linux console
      {"\x1b[[A\x1b[[B\x1b[[C\x1b[[D\x1b[[E", "<59><60><61><62><63>"},
      {"\x1b[1~\x1b[4~", "<71><79>"},
      // rxvt, tmux and screen
      {"\x1b[7~\x1b[8~", "<71><79>"},
      {"\x1b[11~\x1b[12~\x1b[13~\x1b[14~", "<59><60><61><62>"},
      // modifiers give the plain key
      {"\x1b[1;5A\x1b[1;2D\x1b[5;3~\x1b[1;2P", "<72><75><73><59>"},
      // sequences of no key are dropped, the keys around them kept
      {"a\x1b[I\x1b[12;40Rb\x1b[?1;2cc", "abc"},
      {"\x1b[99~x", "x"},
  };
  for (const auto& c : cases) EXPECT_EQ(Decode({c.bytes}), c.keys) << c.bytes + 1;
}

TEST(TerminalKeys, PlainKeys) {
  const struct {
    std::string bytes;
    std::string keys;
  } cases[] = {
      {"ab 1\t", "ab 1\t"},
      {"\r", "\r"},
      {"\x7f\b", "\b\b"},                      // Backspace from either setting
      {"Привет", "\x8f\xe0\xa8\xa2\xa5\xe2"},  // typed in UTF-8, read as CP866
      {"Ёё█", "\xf0\xf1\xdb"},
      {"€x", "x"},               // no such character in the code page
      {"\x01\x1a", "\x01\x1a"},  // Ctrl keys as their bytes
      {"\x1bOM", "\r"},          // Enter of the keypad
  };
  for (const auto& c : cases) EXPECT_EQ(Decode({c.bytes}), c.keys);
}

TEST(TerminalKeys, EscAloneAndSequencesSplitBetweenReads) {
  EXPECT_EQ(Decode({"\x1b"}), "\x1b");
  EXPECT_EQ(Decode({"\x1b"}, false), "");  // still waiting for the rest
  EXPECT_EQ(Decode({"\x1b", "[", "2", "1~"}), "<68>");
  EXPECT_EQ(Decode({"\x1b[", "[", "A"}), "<59>");
  EXPECT_EQ(Decode({"\xd0", "\x96"}), "\x86");  // Ж split in two reads
  EXPECT_EQ(Decode({"\x1b\x1b[A"}), "\x1b<72>");
  EXPECT_EQ(Decode({"\x1bx"}), "\x1bx");  // Esc, then x
  EXPECT_EQ(Decode({"\x1b["}), "\x1b[");  // the rest never came
  EXPECT_EQ(Decode({"\xd0"}), "");        // nor the rest of a character
}

TEST(TerminalKeys, ParameterTooLongForAnyKeyIsDropped) {
  EXPECT_EQ(Decode({"\x1b[88888888888888888~x"}), "x");
  EXPECT_EQ(Decode({"\x1b[88888888888888888A\x1b[A"}), "<72>");
}

}  // namespace
