/*
 * Resolves both DOS paths to host paths, settles the target's full name, refuses a copy of a file
 * onto itself, and then streams the bytes into a replacement file that is committed last. Failures
 * travel upwards as CP866 texts, and an empty text means success.
 */
#include "copy_file.h"

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "core/cp866.h"
#include "dos/dos_path.h"
#include "dos/drive_settings.h"
#include "dos/replacing_file.h"

namespace command {
namespace fs = std::filesystem;
namespace {

using namespace rtl::literals;

// The reason a DOS path did not resolve, in the interpreter's words.
std::string NotFound(std::string_view dos_path, int error) {
  // For "d:x.txt" the drive is 'D'; when no folder is set for it, the message says so instead of
  // blaming the file. The cast matters because CP866 letters above 0x7F may be negative chars,
  // which toupper must not get.
  if (dos_path.size() >= 2 && dos_path[1] == ':') {
    const char drive = static_cast<char>(std::toupper(static_cast<unsigned char>(dos_path[0])));
    if (!dos::DriveFolder(drive))
      return std::string("Диск не найден - "_cp) + std::string(dos_path) + " (" +
             std::string("для диска "_cp) + drive + ": " + std::string("не задана папка ни в "_cp) +
             dos::DriveVariable(drive) + std::string(", ни в "_cp) + std::string(dos::kDrivesFile) +
             ")";
  }
  // Code 2 is DOS's "file not found"; every other code is worded as a path failure.
  return std::string(error == 2 ? "Файл не найден - "_cp : "Путь не найден - "_cp) +
         std::string(dos_path);
}

// The host's reason for a failed read or write: the usual ones in the
// interpreter's words, any other as the host names it.
std::string Reason(int error) {
  switch (error) {
    case EACCES:
    case EPERM:
      return std::string("отказано в доступе"_cp);
    case ENOSPC:
    case EDQUOT:
      return std::string("нет места на диске"_cp);
    case EROFS:
      return std::string("диск защищен от записи"_cp);
    case EIO:
      return std::string("ошибка ввода-вывода"_cp);
    default:
      return rtl::to_cp866(std::strerror(error));
  }
}

// The error comes in as an argument, so errno is read before the string work here can change it.
std::string HostError(std::string_view what, const fs::path& path, int error) {
  return std::string(what) + " " + rtl::to_cp866(path.lexically_normal().string()) + ": " +
         Reason(error);
}

// Copies `from` into a file that takes the place of `to` when it is whole.
std::string CopyInto(const fs::path& from, const fs::path& to) {
  // The source is opened first, so an unreadable one fails before anything is created beside the
  // target.
  std::FILE* in = std::fopen(from.c_str(), "rb");
  if (in == nullptr) return HostError("Ошибка чтения"_cp, from, errno);
  dos::ReplacingFile out;
  if (const int error = out.create(to)) {
    std::fclose(in);
    return HostError("Ошибка записи"_cp, to, error);
  }
  std::string failure;
  char block[65536];
  // A file of 150000 bytes takes blocks of 65536, 65536 and 18928, then a read of 0 ends the loop.
  while (failure.empty()) {
    const std::size_t got = std::fread(block, 1, sizeof block, in);
    // A read of 0 means either the end or a failure; only ferror tells them apart.
    if (got == 0) {
      if (std::ferror(in)) failure = HostError("Ошибка чтения"_cp, from, errno);
      break;
    }
    if (std::fwrite(block, 1, got, out.stream()) != got)
      failure = HostError("Ошибка записи"_cp, to, errno);
  }
  std::fclose(in);
  // After a failure commit is skipped, which leaves the old target in place. Commit can fail too,
  // so its error is also reported.
  if (failure.empty())
    if (const int error = out.commit()) failure = HostError("Ошибка записи"_cp, to, error);
  return failure;
}

}  // namespace

CopyOutcome CopyFile(std::string_view source, std::string_view destination) {
  const auto from = dos::ResolvePath(source, dos::PathUse::kExisting);
  if (from.error != 0) return {false, NotFound(source, from.error)};
  std::error_code ec;
  if (fs::is_directory(from.host, ec))
    return {false, std::string(source) + std::string(" - каталог; copy копирует один файл"_cp)};

  const std::string_view to_name = destination.empty() ? "." : destination;
  fs::path to;
  const auto existing = dos::ResolvePath(to_name, dos::PathUse::kExisting);
  if (existing.error == 0 && fs::is_directory(existing.host, ec)) {
    // Into a directory, under the source's name (an existing name in
    // another case is reused).
    const std::string name = rtl::to_cp866(from.host.filename().string());
    const auto inside = dos::ResolvePath(std::string(to_name) + "\\" + name, dos::PathUse::kCreate);
    // The message names the directory as it was typed, not the joined path.
    if (inside.error != 0) return {false, NotFound(to_name, inside.error)};
    to = inside.host;
  } else {
    const auto target = dos::ResolvePath(to_name, dos::PathUse::kCreate);
    if (target.error != 0) return {false, NotFound(to_name, target.error)};
    to = target.host;
  }
  // Compares the files themselves, not their names, so a link or another spelling of the source is
  // caught. A target that does not exist yet cannot be the source.
  if (fs::exists(to, ec) && fs::equivalent(from.host, to, ec))
    return {false,
            std::string("Файл не может быть скопирован сам в себя - "_cp) + std::string(source)};
  std::string failure = CopyInto(from.host, to);
  return {failure.empty(), failure};
}

}  // namespace command
