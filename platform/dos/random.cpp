#include "dos/random.h"

#include <cstdlib>
#include <random>

#include "core/strings.h"
#include "core/translated.h"
#include "dos/clock.h"
#include "dos/environment.h"

namespace dos {
namespace {

// Until Randomize, the sequence starts from seed 0, the same every run.
std::mt19937& Generator() {
  static std::mt19937 generator(0);
  return generator;
}

}  // namespace

void Randomize() {
  if (const char* setting = std::getenv("TIVA_SEED"); setting != nullptr && *setting != '\0') {
    int code = 0;
    const long long seed = rtl::ValRange(setting, 0, 4294967295LL, code);
    if (code != 0)
      BadSetting("TIVA_SEED", setting, rtl::tr("expected a whole number 0..4294967295"));
    Generator().seed(static_cast<std::uint32_t>(seed));
    return;
  }
  // The time of day to the hundredth, as DOS programs seed; on the virtual
  // clock this makes the sequence the same every run.
  std::uint16_t h = 0, m = 0, s = 0, hs = 0;
  GetTime(h, m, s, hs);
  Generator().seed(((h * 60u + m) * 60u + s) * 100u + hs);
}

std::int32_t Random(std::int32_t range) {
  if (range <= 0) return 0;
  return static_cast<std::int32_t>((static_cast<std::uint64_t>(Generator()()) * range) >> 32);
}

}  // namespace dos
