#include "backend/terminal/terminal_key_decoder.h"

#include <algorithm>

#include "core/cp866.h"

namespace crt {
namespace {

constexpr char kEsc = '\x1b';

// The key of "ESC [ n ~".
int TildeKey(int n) {
  switch (n) {
    case 1:
    case 7:
      return key::kHome;
    case 2:
      return key::kIns;
    case 3:
      return key::kDel;
    case 4:
    case 8:
      return key::kEnd;
    case 5:
      return key::kPgUp;
    case 6:
      return key::kPgDn;
    case 11:
    case 12:
    case 13:
    case 14:
    case 15:
      return key::kF1 + (n - 11);
    case 17:
    case 18:
    case 19:
    case 20:
    case 21:
      return key::kF1 + 5 + (n - 17);
    case 23:
      return key::kF11;
    case 24:
      return key::kF12;
    default:
      return 0;
  }
}

// The key of a final letter after "ESC [" or "ESC O".
int LetterKey(char final) {
  switch (final) {
    case 'A':
      return key::kUp;
    case 'B':
      return key::kDown;
    case 'C':
      return key::kRight;
    case 'D':
      return key::kLeft;
    case 'H':
      return key::kHome;
    case 'F':
      return key::kEnd;
    case 'P':
    case 'Q':
    case 'R':
    case 'S':
      return key::kF1 + (final - 'P');
    default:
      return 0;
  }
}

void PushCode(std::vector<Key>& out, int code) {
  if (code != 0) out.push_back({0, static_cast<unsigned char>(code)});
}

}  // namespace

std::size_t TerminalKeyDecoder::decode_one(std::vector<Key>& out) const {
  const std::string_view b = buffer_;
  const auto first = static_cast<unsigned char>(b[0]);
  if (first == kEsc) {
    if (b.size() < 2) return 0;
    if (b[1] == 'O') {  // ESC O x
      if (b.size() < 3) return 0;
      if (b[2] == 'M')
        out.push_back({key::kEnter, 0});  // Enter of the keypad
      else
        PushCode(out, LetterKey(b[2]));
      return 3;
    }
    if (b[1] != '[') {  // Esc, and the next byte is a key of its own
      out.push_back({key::kEsc, 0});
      return 1;
    }
    if (b.size() < 3) return 0;
    if (b[2] == '[') {  // ESC [ [ A..E, the Linux console's F1..F5
      if (b.size() < 4) return 0;
      if (b[3] >= 'A' && b[3] <= 'E') PushCode(out, key::kF1 + (b[3] - 'A'));
      return 4;
    }
    // ESC [ parameters intermediates final
    std::size_t i = 2;
    while (i < b.size() && b[i] >= 0x30 && b[i] <= 0x3F) ++i;
    while (i < b.size() && b[i] >= 0x20 && b[i] <= 0x2F) ++i;
    if (i == b.size()) return 0;
    const char final = b[i];
    if (final < 0x40 || final > 0x7E) return i;  // broken: drop what came so far
    int n = 0;  // the first parameter; a long one is held at 1000, no key's number
    for (std::size_t j = 2; j < i && b[j] >= '0' && b[j] <= '9'; ++j)
      n = std::min(n * 10 + (b[j] - '0'), 1000);
    if (final == '~')
      PushCode(out, TildeKey(n));
    else if (n <= 1)  // keys carry no first parameter but a 1 before a modifier
      PushCode(out, LetterKey(final));
    return i + 1;
  }
  if (first == 0x7F || first == '\b') {
    out.push_back({key::kBackspace, 0});
    return 1;
  }
  if (first < 0x80) {
    out.push_back({first, 0});
    return 1;
  }
  const std::size_t length = first >= 0xF0 ? 4 : first >= 0xE0 ? 3 : first >= 0xC0 ? 2 : 1;
  if (b.size() < length) return 0;
  std::size_t pos = 0;
  const int cp = rtl::unicode_to_cp866(rtl::decode_utf8(b.substr(0, length), pos));
  if (cp > 0) out.push_back({static_cast<unsigned char>(cp), 0});
  return pos;
}

void TerminalKeyDecoder::feed(std::string_view bytes, std::vector<Key>& out) {
  buffer_.append(bytes);
  while (!buffer_.empty()) {
    const std::size_t used = decode_one(out);
    if (used == 0) return;
    buffer_.erase(0, used);
  }
}

void TerminalKeyDecoder::flush(std::vector<Key>& out) {
  if (buffer_.empty()) return;
  if (buffer_[0] == kEsc) {
    out.push_back({key::kEsc, 0});
    const std::string rest = buffer_.substr(1);
    buffer_.clear();
    feed(rest, out);  // "ESC [" cut short: Esc, then '[' as typed
    if (!buffer_.empty()) flush(out);
    return;
  }
  buffer_.clear();  // a character cut short
}

}  // namespace crt
