#include "quiz_file.h"

#include <algorithm>

namespace quiz {
namespace {

// A text field: the length byte, then the characters; the bytes after
// them are left as zeros.
rtl::String DecodeText(std::span<const unsigned char, kTextBytes> field) {
  const auto* chars = reinterpret_cast<const char*>(field.data() + 1);
  return rtl::String(std::string_view(chars, field[0]));
}

void EncodeText(const rtl::String& text, std::span<unsigned char, kTextBytes> field) {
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
  const std::size_t key_at = (1 + kAnswers) * kTextBytes;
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
  for (int s = 0; s < kSlots; ++s)
    EncodeQuestion(test.slots[s],
                   std::span(bytes).subspan(2 + s * kRecordBytes).first<kRecordBytes>());
  return bytes;
}

}  // namespace quiz
