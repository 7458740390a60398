#include "backend/terminal/pipe_key_decoder.h"

#include "core/cp866.h"

namespace crt {
namespace {

// The length of the UTF-8 sequence that starts with `lead` (1 for a byte
// that cannot start one, which decodes as a broken character).
std::size_t SequenceLength(unsigned char lead) {
  if (lead >= 0xF0 && lead < 0xF8) return 4;
  if (lead >= 0xE0) return lead < 0xF0 ? 3 : 1;
  if (lead >= 0xC0) return 2;
  return 1;
}

}  // namespace

void PipeKeyDecoder::feed(std::string_view bytes, std::vector<Key>& out) {
  for (const char byte : bytes) {
    if (partial_.empty()) {
      const auto b = static_cast<unsigned char>(byte);
      if (b == '\n' && after_cr_) {
        after_cr_ = false;
        continue;
      }
      after_cr_ = b == '\r';
      if (b == '\n' || b == '\r') {
        out.push_back({key::kEnter, 0});
        continue;
      }
      if (b < 0x80) {
        out.push_back({b, 0});
        continue;
      }
    }
    partial_ += byte;
    const auto lead = static_cast<unsigned char>(partial_[0]);
    const bool broken = partial_.size() > 1 && (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
    if (broken) {
      // The sequence stops early: its start is one unknown character, and
      // the byte that broke it is read again on its own.
      partial_.pop_back();
      out.push_back({'?', 0});
      partial_.clear();
      feed(std::string_view(&byte, 1), out);
      continue;
    }
    if (partial_.size() == SequenceLength(lead)) {
      const std::string cp = rtl::to_cp866(partial_);
      out.push_back({static_cast<unsigned char>(cp.empty() ? '?' : cp[0]), 0});
      partial_.clear();
    }
  }
}

void PipeKeyDecoder::finish(std::vector<Key>& out) {
  if (!partial_.empty()) out.push_back({'?', 0});
  partial_.clear();
}

}  // namespace crt
