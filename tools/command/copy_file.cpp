#include "copy_file.h"

#include <dirent.h>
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

// The folder that holds `dos_path`, as DOS names it: "F:\\PC05" for
// "F:\\PC05\\v0.dan", "F:\\" for "F:\\PC05".
std::string FolderOf(std::string_view dos_path) {
  while (dos_path.size() > 1 && (dos_path.back() == '\\' || dos_path.back() == '/'))
    dos_path.remove_suffix(1);
  const std::size_t slash = dos_path.find_last_of("\\/");
  if (slash == std::string_view::npos)
    return dos_path.size() >= 2 && dos_path[1] == ':' ? std::string(dos_path.substr(0, 2)) : ".";
  if (slash == 0 || (slash == 2 && dos_path[1] == ':'))
    return std::string(dos_path.substr(0, slash + 1));
  return std::string(dos_path.substr(0, slash));
}

// Whether a folder answers: it is found and its list of files can be read.
// A share whose computer is off, or whose mount has lost it, does not.
bool Answers(std::string_view dos_folder) {
  const auto folder = dos::ResolvePath(dos_folder, dos::PathUse::kExisting);
  if (folder.error != 0) return false;
  DIR* list = ::opendir(folder.host.c_str());
  if (list == nullptr) return false;
  errno = 0;
  const bool read = ::readdir(list) != nullptr || errno == 0;
  ::closedir(list);
  return read;
}

// Whether the folder that should hold what is missing is silent: it is
// there but cannot be read, or it is not found and the drive's root does
// not answer either (a share not found at all). A folder simply missing
// from a drive that answers is not.
bool Silent(std::string_view dos_folder, char drive) {
  if (Answers(dos_folder)) return false;
  if (dos::ResolvePath(dos_folder, dos::PathUse::kExisting).error == 0) return true;
  return !Answers(std::string(1, drive) + ":\\");
}

// The reason a DOS path did not resolve, in the interpreter's words, with
// the DOS error: on a drive of its own (a share), 15 for a drive without a
// folder and 53 when the folder that should hold what is missing does not
// answer; else 2 or 3.
CopyOutcome NotFound(std::string_view dos_path, int error) {
  if (dos_path.size() >= 2 && dos_path[1] == ':') {
    const char drive = static_cast<char>(std::toupper(static_cast<unsigned char>(dos_path[0])));
    if (!dos::DriveFolder(drive))
      return {kNoDrive, std::string("Диск не найден - "_cp) + std::string(dos_path) + " (" +
                            std::string("для диска "_cp) + drive + ": " +
                            std::string("не задана папка ни в "_cp) + dos::DriveVariable(drive) +
                            std::string(", ни в "_cp) + std::string(dos::kDrivesFile) + ")"};
    // A file is missing from its folder, or the folder from the one above.
    const std::string folder = FolderOf(dos_path);
    if (Silent(error == kFileNotFound ? folder : FolderOf(folder), drive))
      return {kNoAnswer, std::string("Нет связи с общей папкой - "_cp) + std::string(dos_path)};
  }
  return {error,
          std::string(error == kFileNotFound ? "Файл не найден - "_cp : "Путь не найден - "_cp) +
              std::string(dos_path)};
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
CopyOutcome ReadError(std::string_view source, int error) {
  return {error == EACCES || error == EPERM ? kAccessDenied : kReadFault,
          std::string("Ошибка чтения "_cp) + std::string(source) + ": " + Reason(error)};
}
CopyOutcome WriteError(const fs::path& to, int error) {
  return {kWriteFault, std::string("Ошибка записи "_cp) +
                           rtl::to_cp866(to.lexically_normal().string()) + ": " + Reason(error)};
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
std::FILE* OpenSource(const fs::path& from, std::string_view source, CopyOutcome& failure) {
  const int fd = ::open(from.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    failure = ReadError(source, errno);
    return nullptr;
  }
  struct stat status {};
  if (::fstat(fd, &status) != 0 || !NotAFile(status.st_mode).empty()) {
    failure = {kFailed, std::string(source) + std::string(NotAFile(status.st_mode))};
    ::close(fd);
    return nullptr;
  }
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  std::FILE* in = ::fdopen(fd, "rb");
  if (in == nullptr) {
    failure = ReadError(source, errno);
    ::close(fd);
  }
  return in;
}

// Copies the file `from` (the DOS path `source`) into a file that takes
// the place of `to` when it is whole.
CopyOutcome CopyInto(const fs::path& from, std::string_view source, const fs::path& to) {
  CopyOutcome outcome;
  std::FILE* in = OpenSource(from, source, outcome);
  if (in == nullptr) return outcome;
  dos::ReplacingFile out;
  if (const int error = out.create(to)) {
    std::fclose(in);
    return WriteError(to, error);
  }
  char block[65536];
  while (outcome.code == kCopied) {
    const std::size_t got = std::fread(block, 1, sizeof block, in);
    if (got == 0) {
      if (std::ferror(in)) outcome = ReadError(source, errno);
      break;
    }
    if (std::fwrite(block, 1, got, out.stream()) != got) outcome = WriteError(to, errno);
  }
  std::fclose(in);
  if (outcome.code == kCopied)
    if (const int error = out.commit()) outcome = WriteError(to, error);
  return outcome;
}

}  // namespace

CopyOutcome CopyFile(std::string_view source, std::string_view destination) {
  const auto from = dos::ResolvePath(source, dos::PathUse::kExisting);
  if (from.error != 0) return NotFound(source, from.error);
  if (struct stat status{}; ::stat(from.host.c_str(), &status) == 0)
    if (const std::string_view kind = NotAFile(status.st_mode); !kind.empty())
      return {kFailed, std::string(source) + std::string(kind)};

  std::error_code ec;

  const std::string_view to_name = destination.empty() ? "." : destination;
  fs::path to;
  const auto existing = dos::ResolvePath(to_name, dos::PathUse::kExisting);
  if (existing.error == 0 && fs::is_directory(existing.host, ec)) {
    // Into a directory, under the source's name (an existing name in
    // another case is reused).
    const std::string name = rtl::to_cp866(from.host.filename().string());
    const auto inside = dos::ResolvePath(std::string(to_name) + "\\" + name, dos::PathUse::kCreate);
    if (inside.error != 0) return NotFound(to_name, inside.error);
    to = inside.host;
  } else {
    const auto target = dos::ResolvePath(to_name, dos::PathUse::kCreate);
    if (target.error != 0) return NotFound(to_name, target.error);
    to = target.host;
  }
  if (fs::exists(to, ec) && fs::equivalent(from.host, to, ec))
    return {kFailed,
            std::string("Файл не может быть скопирован сам в себя - "_cp) + std::string(source)};
  return CopyInto(from.host, source, to);
}

}  // namespace command
