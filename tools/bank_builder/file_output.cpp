/*
 * Writes contents under temporary names first and moves them to their final names only once every
 * write has succeeded. Both public functions return an empty string on success and otherwise the
 * reason as a message.
 */
#include "file_output.h"

#include <unistd.h>

#include <fstream>

#include "translated.h"

namespace bank {
namespace {

namespace fs = std::filesystem;

fs::path temporary_beside(const fs::path& target) {
  // Standing beside the target keeps the rename within one directory; the process number keeps two
  // running builders apart.
  return fs::path(target).concat(".tmp" + std::to_string(::getpid()));
}

bool write_file(const fs::path& path, const std::string& content) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(content.data(), static_cast<std::streamsize>(content.size()));
  // Closing flushes the buffer, so a full disk may show only here; the stream's state is therefore
  // read afterwards.
  out.close();
  return static_cast<bool>(out);
}

}  // namespace

std::string write_all_or_nothing(const std::vector<FileContent>& files) {
  std::vector<fs::path> written;
  std::string failure;
  for (const auto& [path, content] : files) {
    const fs::path temporary = temporary_beside(path);
    // Noted before the write, so that a half-written temporary file is removed too.
    written.push_back(temporary);
    if (!write_file(temporary, content)) {
      failure = catalogue::Say("cannot write %s", path);
      break;
    }
  }
  std::error_code error;
  for (std::size_t i = 0; failure.empty() && i < files.size(); ++i) {
    fs::rename(written[i], files[i].first, error);
    if (error) failure = catalogue::Say("cannot write %s: %s", files[i].first, error.message());
  }
  if (!failure.empty())
    for (const fs::path& path : written) fs::remove(path, error);
  return failure;
}

std::string write_new_directory(const fs::path& dir, const std::vector<FileContent>& files) {
  std::error_code error;
  if (fs::exists(dir, error) && !fs::is_empty(dir, error))
    return catalogue::Say("%s exists and is not empty; name a new directory", dir);
  const fs::path temporary = temporary_beside(dir);
  // create_directories returns false for a directory that already exists, so a leftover of this
  // name would count as a failure.
  fs::remove_all(temporary, error);
  if (!fs::create_directories(temporary, error))
    return catalogue::Say("cannot create %s", temporary);
  std::string failure;
  for (const auto& [name, content] : files)
    if (failure.empty() && !write_file(temporary / name, content))
      failure = catalogue::Say("cannot write %s", dir / name);
  if (failure.empty()) {
    fs::remove(dir, error);  // the empty directory, when there is one
    fs::rename(temporary, dir, error);
    if (error) failure = catalogue::Say("cannot create %s: %s", dir, error.message());
  }
  if (!failure.empty()) fs::remove_all(temporary, error);
  return failure;
}

}  // namespace bank
