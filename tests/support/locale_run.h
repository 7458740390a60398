#pragma once
// Programs run under a locale of the test's choosing. A locale the machine
// has not made (scripts/setup.sh makes the ones the tests speak in) skips
// the test, saying which.

#include <gtest/gtest.h>

#include <clocale>
#include <string>

#include "support/run_program.h"

namespace kit_test {

inline bool HasLocale(const std::string& name) {
  const locale_t made = ::newlocale(LC_MESSAGES_MASK, name.c_str(), nullptr);
  if (made == nullptr) return false;
  ::freelocale(made);
  return true;
}

// The environment of a program speaking `locale`, whatever the test's own.
inline RunOptions InLocale(const std::string& locale, RunOptions options = {}) {
  options.env.emplace_back("LANG", locale);
  options.env.emplace_back("LC_ALL", "");
  options.env.emplace_back("LC_MESSAGES", "");
  options.env.emplace_back("LANGUAGE", "");
  return options;
}

#define KIT_SKIP_WITHOUT_LOCALE(name)                                                            \
  if (!kit_test::HasLocale(name))                                                                \
  GTEST_SKIP() << "the locale " << name << " is not made on this machine (as root: add " << name \
               << " UTF-8 to /etc/locale.gen and run locale-gen)"

}  // namespace kit_test
