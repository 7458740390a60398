/*
 * Checks the folders, drive letters and one-line texts a person gave, and turns them into the form
 * a set-up works with. Folders are only looked at: nothing is created here, and input these checks
 * refuse ends in BadArguments.
 */
#include "set_up_folder.h"

#include <cctype>
#include <cstdio>
#include <system_error>

#include "dos_text.h"
#include "failure.h"
#include "laid_out_files.h"

namespace classroom {
namespace fs = std::filesystem;
namespace {

fs::path FromRoot(const std::string& given, std::string_view what) {
  if (given.empty()) throw BadArguments(Say("%s is empty", what));
  // A settings file holds a folder on one line.
  if (given.find_first_of("\r\n") != std::string::npos)
    throw BadArguments(Say("%s holds a line break", what));
  // Links are not resolved and the folder need not exist: "../class" given in /srv/kit becomes
  // /srv/class.
  return fs::absolute(given).lexically_normal();
}

}  // namespace

fs::path SetUpFolder(const std::string& given, std::string_view settings_file, bool recorded) {
  const fs::path folder = FromRoot(given, tr("the folder"));
  std::error_code ec;
  // A folder that does not exist yet is accepted as new; making it is left to the caller.
  if (!fs::exists(folder, ec)) return folder;
  if (!fs::is_directory(folder, ec)) throw BadArguments(Say("%s is not a folder", folder));
  if (fs::exists(folder / settings_file, ec) || (recorded && HoldsRecord(folder)) ||
      fs::is_empty(folder, ec))
    return folder;
  throw BadArguments(
      Say("%s holds other files and no %s: name a new or empty folder, or one set up before",
          folder, settings_file));
}

fs::path ExistingFolder(const std::string& given, std::string_view option) {
  const fs::path folder = FromRoot(given, "--" + std::string(option));
  std::error_code ec;
  if (!fs::is_directory(folder, ec))
    throw BadArguments(Say("--%s: %s is not a folder", option, folder));
  return folder;
}

std::optional<char> DriveOption(const Arguments& arguments) {
  auto given = arguments.value("drive");
  if (!given) return std::nullopt;
  // "f:" is cut to "f" and ends as 'F', while "f:/" and "7" are refused. The message asks for the
  // option's value again, since this copy may have lost its colon.
  if (given->size() == 2 && (*given)[1] == ':') given->pop_back();
  if (given->size() != 1 || !std::isalpha(static_cast<unsigned char>((*given)[0])))
    throw BadArguments(
        Say("--drive expects a drive letter, A to Z, not \"%s\"", *arguments.value("drive")));
  return static_cast<char>(std::toupper(static_cast<unsigned char>((*given)[0])));
}

std::string LineOption(const Arguments& arguments, std::string_view option) {
  // The value is taken without a test, so the caller must know that the option was given.
  const std::string text = *arguments.value(option);
  if (text.find_first_of("\r\n") != std::string::npos)
    throw BadArguments(Say("--%s holds a line break; it is one line", option));
  return ToCp866(text, "--" + std::string(option));
}

std::string ComputerNumber(int computer) {
  // Room for three digits and the closing null. Two is the least width, not the most: 5 gives "05"
  // and 100 gives "100".
  char number[4];
  std::snprintf(number, sizeof number, "%02d", computer);
  return number;
}

}  // namespace classroom
