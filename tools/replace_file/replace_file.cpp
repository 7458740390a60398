/*
 * Runs create, write and commit in that order, each only when nothing before it failed, so a short
 * write is never committed.
 */
#include "replace_file.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "dos/replacing_file.h"

std::string ReplaceFile(const std::filesystem::path& path, std::span<const unsigned char> bytes) {
  dos::ReplacingFile file;
  int error = file.create(path);
  if (error == 0 && std::fwrite(bytes.data(), 1, bytes.size(), file.stream()) != bytes.size())
    error = errno;
  if (error == 0) error = file.commit();
  return error == 0 ? std::string() : std::strerror(error);
}
