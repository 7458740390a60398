// The bank files of a topic and the material assembled from them
// (toolkit/material): the parts are the catalogue, the names and the text,
// then the marks, a byte for each of the 24 problems and 8 sections and one
// for the heading switch (every problem and section when not given).
#include "toolkit/material/material_assembly.h"

#include <cstdint>

#include "support/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto parts = kit_fuzz::Parts(kit_fuzz::Text(data, size), 4);
  const std::string_view marks = parts[3];
  const auto mark = [&](std::size_t i) { return i < marks.size() ? marks[i] & 1 : 1; };
  tiva::mas problems;
  for (int j = 1; j <= 24; ++j) problems[j] = static_cast<tiva::int16>(mark(j - 1));
  tiva::mas1 sections;
  for (int k = 1; k <= 8; ++k) sections[k] = static_cast<tiva::int16>(mark(23 + k));
  const int punkt_on = marks.size() > 32 ? marks[32] % 3 : 1;

  kit_fuzz::ScratchDirectory scratch;
  scratch.write("a7.kat", parts[0]);
  scratch.write("a7.naz", parts[1]);
  scratch.write("a7.txt", parts[2]);
  kit_fuzz::EndsProgram([&] {
    tiva::AssembleMaterial({"7", problems, sections, punkt_on}, "v0.dan");
  });
  return 0;
}
