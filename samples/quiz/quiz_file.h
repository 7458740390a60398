#pragma once
// The test file "Test.tst": one byte with the number of questions in use,
// one byte with the key mode, then 25 question records of 1026 bytes (four
// texts of a length byte and 255 characters, then the 16-bit little-endian
// key of the right answer). Slots after the questions in use are present
// but never asked, so the file is always 25,652 bytes long.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "core/short_string.h"

namespace quiz {

inline constexpr char kTestFileName[] = "Test.tst";
inline constexpr int kSlots = 25;
inline constexpr int kAnswers = 3;
inline constexpr std::size_t kTextBytes = 256;
inline constexpr std::size_t kRecordBytes = (1 + kAnswers) * kTextBytes + 2;
inline constexpr std::size_t kRecordsBytes = kSlots * kRecordBytes;
inline constexpr std::size_t kFileBytes = 2 + kRecordsBytes;

struct Question {
  rtl::String text;
  std::array<rtl::String, kAnswers> answers;  // answers 1..3
  std::uint16_t key = 0;
};

struct TestFile {
  std::uint8_t count = 0;              // questions in use
  std::uint8_t key_mode = 0;           // 0, 1 or 2
  std::array<Question, kSlots> slots;  // slot 1 first
};

Question DecodeQuestion(std::span<const unsigned char, kRecordBytes> record);
void EncodeQuestion(const Question& question, std::span<unsigned char, kRecordBytes> record);

// The whole file, kFileBytes long.
std::array<unsigned char, kFileBytes> EncodeTestFile(const TestFile& test);

// Reads kTestFileName from the current directory. A file that is missing,
// short, or holds a count or key mode the quiz cannot ask stops the program
// with a runtime error naming the file.
TestFile LoadTestFile();

}  // namespace quiz
