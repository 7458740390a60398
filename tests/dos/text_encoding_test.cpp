// The encoding of a file a person edits: code page 866 unless it is UTF-8
// with letters beyond ASCII; and such a file read and written back through
// a bounded text file.
#include "dos/text_encoding.h"

#include <gtest/gtest.h>

#include <string>

#include "core/cp866.h"
#include "dos/text_file.h"
#include "support/temp_dir.h"

namespace {

using dos::TextEncoding;
using namespace rtl::literals;

// The defaults stand for a text that code page 866 can hold in full, so only the rows that expect
// a lost letter fill in the last two fields. Lines count from 1, which leaves 0 free for none.
struct EncodingCase {
  const char* what;
  std::string bytes;
  std::string cp866;
  TextEncoding encoding;
  long foreign_line = 0;
  char32_t foreign_letter = 0;
};

// One bad sequence decides for the whole file: "Пр" and a lone D0 come back as the same five
// bytes, taken as code page 866, though the first four are valid UTF-8. ASCII alone reads the same
// either way and counts as code page 866, unless a byte order mark precedes it.
TEST(TextEncoding, UsesUtf8OnlyWhenTheWholeFileIsUtf8BeyondAscii) {
  const std::string privet = std::string("Привет"_cp);
  const EncodingCase cases[] = {
      {"ASCII alone", "PATH=F:\\PC00\r\n", "PATH=F:\\PC00\r\n", TextEncoding::kCp866},
      {"code page 866", privet + "\r\n", privet + "\r\n", TextEncoding::kCp866},
      {"UTF-8", "Привет\r\n", privet + "\r\n", TextEncoding::kUtf8},
      {"UTF-8 with a byte order mark", "\xEF\xBB\xBFПривет", privet, TextEncoding::kUtf8WithMark},
      {"a byte order mark before ASCII", "\xEF\xBB\xBFx", "x", TextEncoding::kUtf8WithMark},
      {"box drawing and the number sign", "─№", "\xC4\xFC", TextEncoding::kUtf8},
      {"an overlong form is no UTF-8", "a\xC0\x80", "a\xC0\x80", TextEncoding::kCp866},
      {"a surrogate is no UTF-8", "\xED\xA0\x80", "\xED\xA0\x80", TextEncoding::kCp866},
      {"a sequence cut at the end", "Пр\xD0", "Пр\xD0", TextEncoding::kCp866},
      // "сАБ" in code page 866 is valid UTF-8 of a letter the code page
      // lacks: reported, not taken for code page 866 (a real text is never
      // valid UTF-8 throughout).
      {"code page 866 that is valid UTF-8", "\xE1\x80\x81", "?", TextEncoding::kUtf8, 1, 0x1001},
      {"a letter code page 866 lacks", "a\r\nb\nc é ü", "a\r\nb\nc ? ?", TextEncoding::kUtf8, 3,
       U'é'},
  };
  for (const EncodingCase& c : cases) {
    SCOPED_TRACE(c.what);
    const dos::DecodedText decoded = dos::DecodeEditedText(c.bytes);
    EXPECT_EQ(decoded.cp866, c.cp866);
    EXPECT_EQ(decoded.encoding, c.encoding);
    EXPECT_EQ(decoded.foreign_line, c.foreign_line);
    EXPECT_EQ(decoded.foreign_letter, c.foreign_letter);
    // A "?" put in for a lost letter cannot be turned back into it, so only texts without loss
    // make the round trip.
    if (c.foreign_line == 0) {
      // The encoder returns the text without the byte order mark, so its three bytes are cut from
      // the expected side.
      const std::string unmarked =
          c.encoding == TextEncoding::kUtf8WithMark ? c.bytes.substr(3) : c.bytes;
      EXPECT_EQ(dos::EncodeEditedText(decoded.cp866, decoded.encoding), unmarked);
    }
  }
}

class EditedTextFile : public kit_test::TempDir {};

TEST_F(EditedTextFile, IsReadInItsEncodingAndWrittenBackInIt) {
  put("list.txt", "\xEF\xBB\xBFЁлка\r\nёж\r\n");
  dos::TextFile in("list.txt");
  in.bound(100, dos::TextOrigin::kEdited);
  ASSERT_EQ(in.try_reset(), 0);
  EXPECT_EQ(in.read_line(), "Ёлка"_cp);
  EXPECT_EQ(in.read_line(), "ёж"_cp);
  EXPECT_TRUE(in.eof());
  const TextEncoding encoding = in.encoding();
  in.close();
  EXPECT_EQ(encoding, TextEncoding::kUtf8WithMark);

  dos::TextFile out("list.txt");
  out.rewrite();
  // The encoding is set before the first line is written, since the mark has to stand ahead of all
  // text in the file.
  out.set_encoding(encoding);
  out.writeln("Ёлка"_cp);
  out.writeln("ёж"_cp);
  out.close();
  EXPECT_EQ(get("list.txt"), "\xEF\xBB\xBFЁлка\r\nёж\r\n");
}

TEST_F(EditedTextFile, ABoundedFileIsRefusedWithTheReason) {
  const struct {
    const char* what;
    std::string bytes;
    dos::Refusal refusal;
    long line;
  } cases[] = {
      {"one byte more than the bound", std::string(101, 'x'), dos::Refusal::kTooLarge, 0},
      {"a letter code page 866 lacks", "Привет\nJosé\n", dos::Refusal::kForeignLetter, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    put("list.txt", c.bytes);
    dos::TextFile in("list.txt");
    in.bound(100, dos::TextOrigin::kEdited);
    EXPECT_EQ(in.try_reset(), dos::kRefusedFile);
    EXPECT_EQ(in.refusal_kind(), c.refusal);
    // A file refused for its size has no line to blame and gives 0; the é of "José" gives 2.
    EXPECT_EQ(in.refusal_line(), c.line);
    EXPECT_FALSE(in.is_open());
  }
  // The bound is inclusive: 100 bytes open where 101 were refused.
  put("list.txt", std::string(100, 'x'));
  dos::TextFile exact("list.txt");
  exact.bound(100, dos::TextOrigin::kEdited);
  EXPECT_EQ(exact.try_reset(), 0);
}

}  // namespace
