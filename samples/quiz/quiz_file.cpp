/*
 * Converts the test file between its fixed byte layout and a TestFile. Encoder and decoder compute
 * the same offsets separately, so a layout change has to be made in both. Loading checks the two
 * header bytes before it decodes the records.
 */
#include "quiz_file.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/translated.h"
#include "dos/binary_file.h"
#include "dos/io_error.h"
#include "quiz_key.h"

namespace quiz {
namespace {

// A text field: the length byte, then the characters; the bytes after
// them are left as zeros.
rtl::String DecodeText(std::span<const unsigned char, kTextBytes> field) {
  // An unsigned length byte is at most 255, so the text stays within its 256-byte field.
  const auto* chars = reinterpret_cast<const char*>(field.data() + 1);
  return rtl::String(std::string_view(chars, field[0]));
}

void EncodeText(const rtl::String& text, std::span<unsigned char, kTextBytes> field) {
  // Clearing first keeps the buffer's earlier contents out of the unused tail.
  std::fill(field.begin(), field.end(), 0);
  field[0] = static_cast<unsigned char>(text.length());
  std::copy(text.view().begin(), text.view().end(), field.begin() + 1);
}

}  // namespace

Question DecodeQuestion(std::span<const unsigned char, kRecordBytes> record) {
  Question q;
  q.text = DecodeText(record.subspan<0, kTextBytes>());
  for (int i = 0; i < kAnswers; ++i)
    q.answers[i] = DecodeText(record.subspan((1 + i) * kTextBytes).first<kTextBytes>());
  // Four texts of 256 bytes put the key at offset 1024, the last two bytes of the 1026-byte
  // record.
  const std::size_t key_at = (1 + kAnswers) * kTextBytes;
  // Low byte first: 0x34 then 0x12 gives 0x1234.
  q.key = static_cast<std::uint16_t>(record[key_at] | record[key_at + 1] << 8);
  return q;
}

void EncodeQuestion(const Question& question, std::span<unsigned char, kRecordBytes> record) {
  EncodeText(question.text, record.subspan<0, kTextBytes>());
  for (int i = 0; i < kAnswers; ++i)
    EncodeText(question.answers[i], record.subspan((1 + i) * kTextBytes).first<kTextBytes>());
  const std::size_t key_at = (1 + kAnswers) * kTextBytes;
  record[key_at] = static_cast<unsigned char>(question.key & 0xFF);
  record[key_at + 1] = static_cast<unsigned char>(question.key >> 8);
}

std::array<unsigned char, kFileBytes> EncodeTestFile(const TestFile& test) {
  std::array<unsigned char, kFileBytes> bytes{};
  bytes[0] = test.count;
  bytes[1] = test.key_mode;
  // Unused slots are written too, which keeps the size fixed; slot index 1 starts at 2 + 1026 =
  // 1028.
  for (int s = 0; s < kSlots; ++s)
    EncodeQuestion(test.slots[s],
                   std::span(bytes).subspan(2 + s * kRecordBytes).first<kRecordBytes>());
  return bytes;
}

TestFile LoadTestFile() {
  dos::BinaryFile file(kTestFileName);
  file.reset();
  TestFile test;
  file.block_read(&test.count, 1);
  file.block_read(&test.key_mode, 1);
  std::vector<unsigned char> records(kRecordsBytes);
  file.block_read(records.data(), records.size());
  file.close();

  // A count of 0 leaves no score to divide, a count above 25 would read
  // past the record slots, and an unknown key mode has no formula.
  if (test.count < 1 || test.count > kSlots)
    dos::IoError(201, kTestFileName,
                 rtl::Say("%s questions in use, 1 to %s expected", std::to_string(test.count),
                          std::to_string(kSlots)));
  // AnswerKey treats every mode other than 0 and 1 as mode 2, so a larger value has to stop here.
  if (test.key_mode >= kKeyModes)
    dos::IoError(201, kTestFileName,
                 rtl::Say("key mode %s, 0 to %s expected", std::to_string(test.key_mode),
                          std::to_string(kKeyModes - 1)));
  for (int s = 0; s < kSlots; ++s)
    test.slots[s] =
        DecodeQuestion(std::span(records).subspan(s * kRecordBytes).first<kRecordBytes>());
  return test;
}

}  // namespace quiz
