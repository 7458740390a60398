// The text file reader (dos/text_file.h): a disk file, the input's first
// part, read by the reads a program makes (lines, strings, characters,
// whole numbers of every range, the end tests) in the order the second
// part chooses, a byte a read.
#include "dos/text_file.h"

#include <cstdint>
#include <iterator>

#include "support/fuzz_support.h"

namespace {

template <class Int>
void ReadNumber(dos::TextFile& file) {
  Int value = 0;
  file.read(value);
}

// Read(f, n) for each whole number type a program may read into.
constexpr void (*kNumberReads[])(dos::TextFile&) = {
    ReadNumber<std::int8_t>,   ReadNumber<std::uint8_t>, ReadNumber<std::int16_t>,
    ReadNumber<std::uint16_t>, ReadNumber<std::int32_t>, ReadNumber<std::int64_t>};

void Read(dos::TextFile& file, unsigned char choice) {
  const std::size_t max_chars = choice / 8 % 2 == 0 ? 255 : choice / 16;
  switch (choice % 8) {
    case 0:
      if (file.read_line(max_chars).size() > max_chars) __builtin_trap();
      break;
    case 1:
      if (file.read_str(max_chars).size() > max_chars) __builtin_trap();
      break;
    case 2:
      file.read_char();
      break;
    case 3:
      kNumberReads[choice / 8 % std::size(kNumberReads)](file);
      break;
    case 4:
      file.eof();
      break;
    case 5:
      file.eoln();
      break;
    case 6:
      file.seek_eof();
      break;
    default:
      file.skip_line();
      break;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto parts = kit_fuzz::Parts(kit_fuzz::Text(data, size), 2);
  const std::string_view content = parts[0], choices = parts[1];
  kit_fuzz::ScratchDirectory scratch;
  scratch.write("input.txt", content);
  kit_fuzz::EndsProgram([&] {
    dos::TextFile file("input.txt");
    file.reset();
    // Enough reads to reach the end of the file and try it there.
    for (std::size_t i = 0; i < content.size() + 16; ++i)
      Read(file, choices.empty() ? static_cast<unsigned char>(i) : choices[i % choices.size()]);
    file.close();
  });
  return 0;
}
