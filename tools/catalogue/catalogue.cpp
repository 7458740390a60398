// Binds a program of the kit to the kit's message catalogue before main
// runs, so that what gettext is asked for anywhere in the program (a tool's
// messages, the explanation of a runtime error) comes in the language of the
// user's locale. The catalogue is found from the program's own place, in an
// installation and in a build alike; messages come as UTF-8 whatever the
// locale's charset, as every text of the kit is held.

#include <libintl.h>

#include <clocale>
#include <filesystem>
#include <system_error>

namespace {

constexpr const char* kDomain = "classroom-kit";

std::filesystem::path CatalogueFolder() {
  namespace fs = std::filesystem;
  std::error_code ec;
  const fs::path programs = fs::read_symlink("/proc/self/exe", ec).parent_path();
  const fs::path from_bin = (programs / KIT_LOCALE_FROM_BIN).lexically_normal();
  if (fs::is_directory(from_bin, ec)) return from_bin;
  return (programs / KIT_LOCALE_FROM_LIBEXEC).lexically_normal();
}

// Only the language of messages follows the locale: numbers and character
// classes stay those of the C locale that the programs' own texts expect.
struct Binding {
  Binding() {
    std::setlocale(LC_MESSAGES, "");
    bindtextdomain(kDomain, CatalogueFolder().c_str());
    bind_textdomain_codeset(kDomain, "UTF-8");
    textdomain(kDomain);
  }
} const binding;

}  // namespace
