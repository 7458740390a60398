// The samples' own input files, read as the samples read them: the input's
// first byte chooses the sample, the rest is its file (fleet_count's
// pole.txt, polygon_angles' ugolnik.txt).
#include <cstdint>

#include "fleet_field.h"
#include "polygon_file.h"
#include "support/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const std::string_view file = kit_fuzz::Text(data + 1, size - 1);
  kit_fuzz::ScratchDirectory scratch;
  kit_fuzz::EndsProgram([&] {
    if (data[0] % 2 == 0) {
      scratch.write("pole.txt", file);
      fleet_count::Field field{};
      fleet_count::ReadFieldFile(field);
    } else {
      scratch.write("ugolnik.txt", file);
      polygon_angles::Polygon polygon{};
      polygon_angles::ReadPolygonFile(polygon);
    }
  });
  return 0;
}
