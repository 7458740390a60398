#pragma once
// A string of at most N characters (N ≤ 255), as the programs declare them:
// assigning a longer text keeps its first N characters. Characters are
// CP866 bytes; positions in the free functions below are 1-based.

#include <cstddef>
#include <string>
#include <string_view>

#include "core/runtime_error.h"

namespace rtl {

template <std::size_t N>
class ShortString {
  static_assert(N >= 1 && N <= 255, "a short string holds 1 to 255 characters");

 public:
  static constexpr std::size_t kCapacity = N;

  ShortString() = default;
  ShortString(std::string_view text) : text_(text.substr(0, N)) {}
  ShortString(const char* text) : ShortString(std::string_view(text)) {}
  ShortString(const std::string& text) : ShortString(std::string_view(text)) {}
  template <std::size_t M>
  ShortString(const ShortString<M>& other) : ShortString(other.view()) {}

  ShortString& operator=(std::string_view text) {
    // Built apart and moved in: safe when `text` views this string, and
    // clear of GCC 12's false -Wrestrict in std::string::assign.
    text_ = std::string(text.substr(0, N));
    return *this;
  }
  ShortString& operator=(const std::string& text) { return *this = std::string_view(text); }
  ShortString& operator=(const char* text) { return *this = std::string_view(text); }
  ShortString& operator+=(std::string_view text) {
    text_.append(text.substr(0, N - text_.size()));
    return *this;
  }
  ShortString& operator+=(char c) {
    if (text_.size() < N) text_ += c;
    return *this;
  }

  std::size_t length() const { return text_.size(); }
  bool empty() const { return text_.empty(); }
  std::string_view view() const { return text_; }
  const std::string& str() const { return text_; }
  operator std::string_view() const { return text_; }

  // Character at 1-based position i. Positions past the length but within
  // the capacity read as 0; positions outside 1..N are a range error.
  char at(long i) const {
    if (i < 1 || i > static_cast<long>(N)) RunError(201, "string index " + std::to_string(i));
    return i <= static_cast<long>(text_.size()) ? text_[i - 1] : '\0';
  }
  // Sets the character at 1-based position i, within the length.
  void set(long i, char c) {
    if (i < 1 || i > static_cast<long>(text_.size()))
      RunError(201, "string index " + std::to_string(i));
    text_[i - 1] = c;
  }

  friend bool operator==(const ShortString& a, std::string_view b) { return a.view() == b; }
  friend auto operator<=>(const ShortString& a, std::string_view b) { return a.view() <=> b; }

 private:
  std::string text_;
};

template <std::size_t N>
std::string operator+(const ShortString<N>& a, std::string_view b) {
  return std::string(a.view()).append(b);
}
template <std::size_t N>
std::string operator+(std::string_view a, const ShortString<N>& b) {
  return std::string(a).append(b.view());
}

// The string type of unbounded declarations: at most 255 characters.
using String = ShortString<255>;

}  // namespace rtl
