#pragma once
// A message in the user's language, from the text domain the program has
// bound (in English when it has bound none). `tr` marks a message for the
// catalogue and gives its translation (`tr_noop` only marks one kept in a
// table), `tr_n` the form of a message that counts n. `Say` fills a
// translated message's %s places with the strings given, in the order its
// translation names them (%2$s before %1$s where a language turns them
// round); `Fill` does so for a message translated already. Translations
// come as UTF-8, the host's text, never as code page 866.

#include <libintl.h>

#include <cstdio>
#include <string>

namespace rtl {

inline const char* tr(const char* message) {
  return gettext(message);
}

// Marks a message kept in a table, to be translated with tr where it is told.
constexpr const char* tr_noop(const char* message) {
  return message;
}

inline const char* tr_n(const char* one, const char* many, unsigned long n) {
  return ngettext(one, many, n);
}

template <typename... Strings>
std::string Fill(const char* format, const Strings&... args) {
  const int size = std::snprintf(nullptr, 0, format, std::string(args).c_str()...);
  if (size < 0) return format;
  std::string text(static_cast<std::size_t>(size) + 1, '\0');
  std::snprintf(text.data(), text.size(), format, std::string(args).c_str()...);
  text.pop_back();
  return text;
}

template <typename... Strings>
std::string Say(const char* message, const Strings&... args) {
  return Fill(gettext(message), args...);
}

}  // namespace rtl
