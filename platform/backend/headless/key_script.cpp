/*
 * Turns script text into a list of steps in one pass from left to right. ParseKeyScript gives the
 * text to a Parser, whose run() sends quoted text to typed_text() and any other word to step().
 * They share one reading position and line count, and add to one result. The first error ends the
 * pass but keeps the steps before it, so a caller has to look at the error before playing them.
 */
#include "backend/headless/key_script.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <utility>

#include "core/cp866.h"
#include "core/strings.h"
#include "gfx/mouse.h"

namespace backend {
namespace {

struct NamedKey {
  std::string_view name;
  crt::Key key;
};

// A key that types a character has it as the first value; the others have 0 there and an extended
// code second. Names are in capitals because step() compares them with the capitalised word.
const std::array<NamedKey, 25> kNamedKeys = {{
    {"ENTER", {crt::key::kEnter, 0}}, {"ESC", {crt::key::kEsc, 0}},
    {"SPACE", {crt::key::kSpace, 0}}, {"BACKSPACE", {crt::key::kBackspace, 0}},
    {"TAB", {crt::key::kTab, 0}},     {"INS", {0, crt::key::kIns}},
    {"DEL", {0, crt::key::kDel}},     {"HOME", {0, crt::key::kHome}},
    {"END", {0, crt::key::kEnd}},     {"PGUP", {0, crt::key::kPgUp}},
    {"PGDN", {0, crt::key::kPgDn}},   {"UP", {0, crt::key::kUp}},
    {"DOWN", {0, crt::key::kDown}},   {"LEFT", {0, crt::key::kLeft}},
    {"RIGHT", {0, crt::key::kRight}}, {"F1", {0, crt::key::kF1}},
    {"F2", {0, crt::key::kF1 + 1}},   {"F3", {0, crt::key::kF1 + 2}},
    {"F4", {0, crt::key::kF1 + 3}},   {"F5", {0, crt::key::kF1 + 4}},
    {"F6", {0, crt::key::kF1 + 5}},   {"F7", {0, crt::key::kF1 + 6}},
    {"F8", {0, crt::key::kF1 + 7}},   {"F9", {0, crt::key::kF1 + 8}},
    {"F10", {0, crt::key::kF10}},
}};

class Parser {
 public:
  explicit Parser(std::string_view text) : text_(text) {}

  ParsedScript run() {
    while (skip_blanks()) {
      // Quotes are recognised only where a step begins: Enter"a" is read as one unknown word,
      // while "a"Enter gives two steps.
      if (text_[pos_] == '"') {
        if (!typed_text()) break;
        continue;
      }
      if (!step(next_word())) break;
    }
    return std::move(result_);
  }

 private:
  // Skips blanks and comments; false at the end.
  bool skip_blanks() {
    while (pos_ < text_.size()) {
      const char c = text_[pos_];
      if (c == '#') {
        while (pos_ < text_.size() && text_[pos_] != '\n') ++pos_;
      } else if (std::isspace(static_cast<unsigned char>(c))) {
        // Line ends are counted here and in typed_text(), the two places that can pass one, so
        // errors name the right line.
        if (c == '\n') ++line_;
        ++pos_;
      } else {
        return true;
      }
    }
    return false;
  }

  std::string next_word() {
    const std::size_t start = pos_;
    while (pos_ < text_.size() && !std::isspace(static_cast<unsigned char>(text_[pos_]))) ++pos_;
    return std::string(text_.substr(start, pos_ - start));
  }

  // Returns false so that a caller can report and give up in one statement.
  bool fail(const std::string& what) {
    result_.error = "line " + std::to_string(line_) + ": " + what;
    return false;
  }

  void add(ScriptStep s) { result_.steps.push_back(std::move(s)); }

  bool typed_text() {
    std::string utf8;
    ++pos_;
    while (pos_ < text_.size() && text_[pos_] != '"') {
      // A backslash is dropped and the character after it taken as it is, so \" does not end the
      // text and \n types the letter n.
      if (text_[pos_] == '\\' && pos_ + 1 < text_.size()) ++pos_;
      if (text_[pos_] == '\n') ++line_;
      utf8 += text_[pos_++];
    }
    if (pos_ >= text_.size()) return fail("the typed text has no closing quote");
    ++pos_;
    // Converted as a whole first, since one character may take several UTF-8 bytes; then each code
    // page byte becomes a key step. Empty quotes add none.
    for (char ch : rtl::to_cp866(utf8)) {
      ScriptStep s;
      s.key = {static_cast<unsigned char>(ch), 0};
      add(s);
    }
    return true;
  }

  bool number(const std::string& step_name, double& value) {
    const std::string arg = next_argument();
    auto [end, ec] = std::from_chars(arg.data(), arg.data() + arg.size(), value);
    // The whole word must be used up, so 1.5s is refused; from_chars also accepts inf and nan,
    // which isfinite keeps out.
    if (arg.empty() || ec != std::errc() || end != arg.data() + arg.size() || !std::isfinite(value))
      return fail(step_name + " needs a number, not \"" + arg + "\"");
    return true;
  }

  // Blanks include line ends and comments, so an argument may stand on a later line. An empty
  // result means the script has ended.
  std::string next_argument() {
    if (!skip_blanks()) return {};
    return next_word();
  }

  bool step(const std::string& raw) {
    const std::string word = rtl::UpCaseLatin(raw);
    for (const NamedKey& named : kNamedKeys) {
      if (word != named.name) continue;
      ScriptStep s;
      s.key = named.key;
      add(s);
      return true;
    }
    ScriptStep s;
    if (word == "WAIT") {
      double seconds = 0;
      if (!number("wait", seconds)) return false;
      if (seconds < 0) return fail("wait needs a time of 0 seconds or more");
      s.kind = ScriptStep::Kind::kWait;
      // Seconds become whole milliseconds: 0.25 gives 250. The cap keeps the product within what
      // llround can return.
      s.wait_ms = std::llround(std::min(seconds, 1e9) * 1000);
    } else if (word == "MOUSE") {
      double x = 0, y = 0;
      if (!number("mouse", x) || !number("mouse", y)) return false;
      s.kind = ScriptStep::Kind::kMouseMove;
      // Clamped first, because casting a double outside int's range is undefined; decimals are cut
      // off, 10.9 to 10.
      s.x = static_cast<int>(std::clamp(x, -1e6, 1e6));
      s.y = static_cast<int>(std::clamp(y, -1e6, 1e6));
    } else if (word == "PRESS" || word == "RELEASE") {
      // Taken here as an argument, so left after press is a button and not the cursor key.
      const std::string which = rtl::UpCaseLatin(next_argument());
      s.kind = ScriptStep::Kind::kButton;
      s.down = word == "PRESS";
      s.button = which == "LEFT"     ? mouse::kLeftButton
                 : which == "RIGHT"  ? mouse::kRightButton
                 : which == "MIDDLE" ? mouse::kMiddleButton
                                     : 0;
      if (s.button == 0)
        return fail(std::string(s.down ? "press" : "release") + " needs left, right or middle");
    } else if (word == "CLOSE") {
      s.kind = ScriptStep::Kind::kClose;
    } else if (word == "SHOT") {
      s.kind = ScriptStep::Kind::kShot;
      // The name keeps its case, unlike step words.
      s.name = next_argument();
      if (s.name.empty()) return fail("shot needs a file name");
    } else {
      return fail("unknown step \"" + raw + "\" (typed text goes in double quotes)");
    }
    add(std::move(s));
    return true;
  }

  std::string_view text_;
  std::size_t pos_ = 0;
  int line_ = 1;
  ParsedScript result_;
};

}  // namespace

ParsedScript ParseKeyScript(std::string_view text) {
  return Parser(text).run();
}

}  // namespace backend
