/*
 * Turns the source text into a test in one pass, telling each line's kind by its first characters.
 * One Block is open at a time: a "?" line closes the block before it and opens the next, and the
 * end of the text closes the last. A fault is recorded and reading goes on, so one run can report
 * several. The answer key is worked out as a block closes, which is why the mode has to be known
 * before the first question.
 */
#include "quiz_source.h"

#include <algorithm>
#include <array>
#include <optional>

#include "core/cp866.h"
#include "dos/settings_file.h"
#include "quiz_key.h"
#include "translated.h"

namespace quiz {
namespace {

using catalogue::Say;
using catalogue::tr;

constexpr std::string_view kBlanks = " \t";

std::string_view Trim(std::string_view text) {
  const auto first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

// Four hex digits up to U+FFFF, six above it: 0x20AC gives "U+20AC", 0x1F600 gives "U+01F600".
std::string CodePoint(char32_t cp) {
  constexpr char kHex[] = "0123456789ABCDEF";
  std::string digits;
  for (int shift = cp > 0xFFFF ? 20 : 12; shift >= 0; shift -= 4)
    digits += kHex[(cp >> shift) & 0xF];
  return "U+" + digits;
}

// A question being read: its first line and what has been seen of it.
struct Block {
  int line = 0;
  Question question;
  // Set as soon as an answer line is seen, even if its text is then refused, so that a faulty
  // answer is not reported as missing too.
  std::array<bool, kAnswers> has_answer{};
  bool has_right_answer = false;
  int right_answer = 0;  // 1..3 once a good one is given
};

class Parser {
 public:
  ParsedSource parse(std::string_view text) {
    if (text.starts_with("\xEF\xBB\xBF")) text.remove_prefix(3);  // byte order mark
    int line = 0;
    while (!text.empty()) {
      ++line;
      const auto end = text.find('\n');
      std::string_view content = text.substr(0, end);
      // The last line may lack a newline; then everything left is taken, as there is no separator
      // to skip.
      text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
      if (content.ends_with('\r')) content.remove_suffix(1);
      parse_line(line, Trim(content));
    }
    close_block();
    if (questions_ == 0) error(0, tr("the file holds no question"));
    std::stable_sort(out_.errors.begin(), out_.errors.end(),
                     [](const SourceError& a, const SourceError& b) { return a.line < b.line; });
    out_.test.count = static_cast<std::uint8_t>(std::min(questions_, kSlots));
    out_.test.key_mode = static_cast<std::uint8_t>(key_mode_);
    // The result is moved out of the parser, so a Parser serves for one parse.
    return std::move(out_);
  }

 private:
  void parse_line(int line, std::string_view content) {
    if (content.empty() || content.starts_with('#')) return;
    if (content.starts_with('?')) return start_question(line, content.substr(1));
    // Just one digit is looked at: "4) x" goes to answer, which refuses the number, while "12) x"
    // falls through to the general error below.
    if (content.size() >= 2 && content[0] >= '0' && content[0] <= '9' && content[1] == ')')
      return answer(line, content[0] - '0', content.substr(2));
    if (content.starts_with('=')) return right_answer(line, Trim(content.substr(1)));
    // The word must end there or be followed by a blank, so "mode1" is not taken for a mode line.
    if (content.starts_with("mode") &&
        (content.size() == 4 || kBlanks.find(content[4]) != kBlanks.npos))
      return mode(line, Trim(content.substr(4)));
    error(line, tr("not a question (?), an answer (1), 2), 3)), a right answer (=), a mode or a "
                   "comment (#)"));
  }

  void mode(int line, std::string_view value) {
    if (mode_given_) return error(line, tr("the mode is given twice"));
    if (questions_ > 0) return error(line, tr("the mode must come before the first question"));
    // Set before the value is checked, so a second mode line counts as a repeat even when the
    // first was bad.
    mode_given_ = true;
    if (value.size() != 1 || value[0] < '0' || value[0] >= '0' + kKeyModes)
      return error(line, tr("the mode must be 0, 1 or 2"));
    key_mode_ = value[0] - '0';
  }

  void start_question(int line, std::string_view text) {
    // Must come before the count goes up, since close_block takes the slot of the finished
    // question from questions_.
    close_block();
    ++questions_;
    // Equality makes this one error, at question 26; later questions are still read and checked.
    if (questions_ == kSlots + 1)
      error(line, tr("more than 25 questions; a test holds at most 25"));
    block_.emplace();
    block_->line = line;
    block_->question.text = code_page_text(line, Trim(text), tr("the question"));
  }

  void answer(int line, int number, std::string_view text) {
    if (!block_) return error(line, tr("an answer before the first question"));
    if (number < 1 || number > kAnswers)
      return error(line, tr("a question has answers 1) to 3) only"));
    if (block_->has_answer[number - 1])
      return error(line, Say("answer %s is given twice", std::to_string(number)));
    block_->has_answer[number - 1] = true;
    block_->question.answers[number - 1] =
        code_page_text(line, Trim(text), Say("answer %s", std::to_string(number)));
  }

  void right_answer(int line, std::string_view value) {
    if (!block_) return error(line, tr("a right answer before the first question"));
    if (block_->has_right_answer) return error(line, tr("the right answer is given twice"));
    block_->has_right_answer = true;
    if (value.size() != 1 || value[0] < '1' || value[0] > '0' + kAnswers)
      return error(line, Say("the right answer must be 1, 2 or 3, not \"%s\"", dos::Quoted(value)));
    block_->right_answer = value[0] - '0';
  }

  // Checks that the question just read is complete and puts it in its
  // slot. The test is written only when the whole file is free of errors.
  void close_block() {
    if (!block_) return;
    for (int i = 0; i < kAnswers; ++i)
      if (!block_->has_answer[i])
        error(block_->line, Say("the question has no answer %s", std::to_string(i + 1)));
    if (!block_->has_right_answer)
      error(block_->line, tr("the question has no right answer (= 1, = 2 or = 3)"));
    // Question 1 goes to slot 0. Questions past the last slot are left out, as are those with no
    // good right answer, from which no key can be made.
    if (questions_ <= kSlots && block_->right_answer != 0) {
      block_->question.key = AnswerKey(key_mode_, static_cast<std::uint16_t>(block_->right_answer));
      out_.test.slots[questions_ - 1] = block_->question;
    }
    block_.reset();
  }

  // The code page 866 form of a text, which must have one and fit in a
  // short string.
  rtl::String code_page_text(int line, std::string_view utf8, const std::string& what) {
    std::string bytes;
    std::size_t pos = 0;
    while (pos < utf8.size()) {
      const std::size_t start = pos;
      const char32_t cp = rtl::decode_utf8(utf8, pos);
      const int byte = rtl::unicode_to_cp866(cp);
      // U+FFFD is also what marks a bad sequence here, so the source bytes are compared: a U+FFFD
      // really written as EF BF BD is not called invalid and goes on to the code page check.
      if (cp == 0xFFFD && utf8.substr(start, 3) != "\xEF\xBF\xBD") {
        error(line, Say("%s is not valid UTF-8", what));
        return {};
      }
      if (byte < 0) {
        error(line, Say("%s has the character %s (%s), which code page 866 lacks", what,
                        utf8.substr(start, pos - start), CodePoint(cp)));
        return {};
      }
      bytes += static_cast<char>(byte);
    }
    if (bytes.empty()) error(line, Say("%s is empty", what));
    // The length is counted after conversion, one byte a character: 200 Cyrillic letters take 400
    // bytes in UTF-8 but count as 200 here.
    if (bytes.size() > rtl::String::kCapacity)
      error(line,
            Say("%s is %s characters long; at most 255 fit", what, std::to_string(bytes.size())));
    return rtl::String(bytes);
  }

  void error(int line, std::string message) { out_.errors.push_back({line, std::move(message)}); }

  ParsedSource out_;
  std::optional<Block> block_;
  int questions_ = 0;
  int key_mode_ = 0;
  bool mode_given_ = false;
};

}  // namespace

ParsedSource ParseQuizSource(std::string_view utf8_text) {
  return Parser().parse(utf8_text);
}

}  // namespace quiz
