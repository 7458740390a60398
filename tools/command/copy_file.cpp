#include "copy_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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
  if (dos_path.size() >= 2 && dos_path[1] == ':') {
    const char drive = static_cast<char>(std::toupper(static_cast<unsigned char>(dos_path[0])));
    if (!dos::DriveFolder(drive))
      return std::string("Диск не найден - "_cp) + std::string(dos_path) + " (" +
             std::string("для диска "_cp) + drive + ": " + std::string("не задана папка ни в "_cp) +
             dos::DriveVariable(drive) + std::string(", ни в "_cp) + std::string(dos::kDrivesFile) +
             ")";
  }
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

// A failed read names the source by the DOS path it was given, a failed
// write the destination by its place here.
std::string HostError(std::string_view what, std::string_view name, int error) {
  return std::string(what) + " " + std::string(name) + ": " + Reason(error);
}
std::string HostError(std::string_view what, const fs::path& path, int error) {
  return HostError(what, std::string_view(rtl::to_cp866(path.lexically_normal().string())), error);
}

// What a source that is not a file is, for the message that refuses it;
// empty for a file.
std::string_view NotAFile(mode_t mode) {
  if (S_ISREG(mode)) return {};
  if (S_ISDIR(mode)) return " - каталог; copy копирует один файл"_cp;
  if (S_ISFIFO(mode)) return " - не файл, а канал; copy копирует только файлы"_cp;
  if (S_ISSOCK(mode)) return " - не файл, а сокет; copy копирует только файлы"_cp;
  return " - не файл, а устройство; copy копирует только файлы"_cp;
}

// Opens the source for reading when it is still a file. CopyFile looked
// at it before, since opening a device or a pipe may wait or do something
// of its own; it is opened without waiting, in case another thing has
// taken its place in between, and its reads wait as usual after that.
std::FILE* OpenSource(const fs::path& from, std::string_view source, std::string& failure) {
  const int fd = ::open(from.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    failure = HostError("Ошибка чтения"_cp, source, errno);
    return nullptr;
  }
  struct stat status {};
  if (::fstat(fd, &status) != 0 || !NotAFile(status.st_mode).empty()) {
    failure = std::string(source) + std::string(NotAFile(status.st_mode));
    ::close(fd);
    return nullptr;
  }
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  std::FILE* in = ::fdopen(fd, "rb");
  if (in == nullptr) {
    failure = HostError("Ошибка чтения"_cp, source, errno);
    ::close(fd);
  }
  return in;
}

// Copies the file `from` (the DOS path `source`) into a file that takes
// the place of `to` when it is whole.
std::string CopyInto(const fs::path& from, std::string_view source, const fs::path& to) {
  std::string failure;
  std::FILE* in = OpenSource(from, source, failure);
  if (in == nullptr) return failure;
  dos::ReplacingFile out;
  if (const int error = out.create(to)) {
    std::fclose(in);
    return HostError("Ошибка записи"_cp, to, error);
  }
  char block[65536];
  while (failure.empty()) {
    const std::size_t got = std::fread(block, 1, sizeof block, in);
    if (got == 0) {
      if (std::ferror(in)) failure = HostError("Ошибка чтения"_cp, source, errno);
      break;
    }
    if (std::fwrite(block, 1, got, out.stream()) != got)
      failure = HostError("Ошибка записи"_cp, to, errno);
  }
  std::fclose(in);
  if (failure.empty())
    if (const int error = out.commit()) failure = HostError("Ошибка записи"_cp, to, error);
  return failure;
}

}  // namespace

CopyOutcome CopyFile(std::string_view source, std::string_view destination) {
  const auto from = dos::ResolvePath(source, dos::PathUse::kExisting);
  if (from.error != 0) return {false, NotFound(source, from.error)};
  if (struct stat status {}; ::stat(from.host.c_str(), &status) == 0)
    if (const std::string_view kind = NotAFile(status.st_mode); !kind.empty())
      return {false, std::string(source) + std::string(kind)};

  std::error_code ec;

  const std::string_view to_name = destination.empty() ? "." : destination;
  fs::path to;
  const auto existing = dos::ResolvePath(to_name, dos::PathUse::kExisting);
  if (existing.error == 0 && fs::is_directory(existing.host, ec)) {
    // Into a directory, under the source's name (an existing name in
    // another case is reused).
    const std::string name = rtl::to_cp866(from.host.filename().string());
    const auto inside = dos::ResolvePath(std::string(to_name) + "\\" + name, dos::PathUse::kCreate);
    if (inside.error != 0) return {false, NotFound(to_name, inside.error)};
    to = inside.host;
  } else {
    const auto target = dos::ResolvePath(to_name, dos::PathUse::kCreate);
    if (target.error != 0) return {false, NotFound(to_name, target.error)};
    to = target.host;
  }
  if (fs::exists(to, ec) && fs::equivalent(from.host, to, ec))
    return {false,
            std::string("Файл не может быть скопирован сам в себя - "_cp) + std::string(source)};
  std::string failure = CopyInto(from.host, source, to);
  return {failure.empty(), failure};
}

}  // namespace command
