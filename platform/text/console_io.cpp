#include "text/console_io.h"

#include <memory>

#include "text/console_device.h"
#include "text/keyboard.h"
#include "text/text_screen.h"

namespace crt {
namespace {

// Typed lines hold at most this many characters, as the classic console's
// line buffer.
constexpr std::size_t kMaxTypedLine = 127;

void Echo(std::string_view bytes) {
  if (Device().echoes_input()) WriteToScreen(bytes);
}

// The keyboard as a text file: each fill is one line, edited with
// Backspace and ended with Enter, echoed when a person types it.
class KeyboardDevice : public dos::TextDevice {
 public:
  bool fill(std::string& out) override {
    std::string line;
    for (;;) {
      const auto key = WaitKey();
      if (!key) {
        if (line.empty()) InputEnded();
        break;  // a last piped line without its line end
      }
      const unsigned char ch = key->ch;
      if (ch == key::kEnter) break;
      if (ch == key::kBackspace) {
        if (!line.empty()) {
          line.pop_back();
          Echo("\b \b");
        }
      } else if ((ch >= ' ' || ch == key::kTab) && line.size() < kMaxTypedLine) {
        line += static_cast<char>(ch);
        Echo(ch == key::kTab ? std::string_view(" ") : std::string_view(&line.back(), 1));
      }
      // Extended keys and other control keys do nothing in a line.
    }
    Echo("\r\n");
    out += line;
    out += "\r\n";
    return true;
  }
  void write(std::string_view) override {}
};

class ScreenDevice : public dos::TextDevice {
 public:
  bool fill(std::string&) override { return false; }
  void write(std::string_view bytes) override { WriteToScreen(bytes); }
};

}  // namespace

void WriteToScreen(std::string_view bytes) {
  PutText(Screen(), bytes);
  Device().text_written(bytes);
}

// Both live for the whole run and are never destroyed, so that exit hooks
// may still write.
dos::TextFile& Input() {
  static auto* input =
      new dos::TextFile("standard input", std::make_unique<KeyboardDevice>(), false);
  return *input;
}

dos::TextFile& Output() {
  static auto* output =
      new dos::TextFile("standard output", std::make_unique<ScreenDevice>(), true);
  return *output;
}

}  // namespace crt
