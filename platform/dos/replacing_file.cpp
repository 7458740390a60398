#include "dos/replacing_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstring>
#include <random>

#include "core/runtime_error.h"
#include "core/stop_signals.h"
#include "dos/cached_status.h"

namespace dos {
namespace {

// Tries of fresh names before the directory is taken to refuse new files.
constexpr int kNameTries = 100;
// The stream's buffer: a few large writes, whatever block size the file
// system reports.
constexpr std::size_t kBufferBytes = 64 * 1024;

// The unfinished files once more, for a stop that cannot wait for the exit
// hooks (stop_signals.h): plain data, which a signal handler reads.
struct UnfinishedFile {
  volatile sig_atomic_t in_use = 0;
  int dir_fd = -1;
  char name[NAME_MAX + 1] = {};
};
UnfinishedFile unfinished[8];

void RemoveUnfinishedFiles() {
  for (const auto& file : unfinished)
    if (file.in_use != 0) ::unlinkat(file.dir_fd, file.name, 0);
}

// The slot that now names `temporary` in `dir_fd`, or -1 when none is free.
int NoteUnfinished(int dir_fd, const std::string& temporary) {
  static const bool hooked = (rtl::AddUrgentExitHook(RemoveUnfinishedFiles), true);
  (void)hooked;
  if (temporary.size() > NAME_MAX) return -1;
  for (int slot = 0; slot < static_cast<int>(std::size(unfinished)); ++slot) {
    UnfinishedFile& file = unfinished[slot];
    if (file.in_use != 0) continue;
    file.dir_fd = dir_fd;
    std::memcpy(file.name, temporary.c_str(), temporary.size() + 1);
    file.in_use = 1;
    return slot;
  }
  return -1;
}

std::string RandomLetters(int count) {
  static constexpr char kLetters[] =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  std::random_device source;
  std::uniform_int_distribution<int> pick(0, sizeof kLetters - 2);
  std::string letters;
  for (int i = 0; i < count; ++i) letters += kLetters[pick(source)];
  return letters;
}

// What may be done to the target `name` in `dir_fd`: 0 when it may be
// replaced, with `keep_mode` set to its permissions when it is a file;
// else the error that refuses it. A file counts as read-only without its
// owner's write permission, as a share shows the read-only attribute, and
// also when this program's user may not write it.
// Looked at as the kernel has it cached (cached_status.h).
int CheckTarget(int dir_fd, const std::string& name, mode_t& keep_mode, bool& keep) {
  keep = false;
  int error = 0;
  const CachedStatus target = StatusOf(dir_fd, name.c_str(), false, error);
  if (!target.exists) return error == ENOENT ? 0 : error;
  if (target.is_directory) return EISDIR;
  if (!target.is_regular) return 0;  // a link or a device is replaced as a name
  if ((target.permissions & S_IWUSR) == 0) return EACCES;
  if (::faccessat(dir_fd, name.c_str(), W_OK, AT_EACCESS) != 0) return errno;
  keep_mode = target.permissions;
  keep = true;
  return 0;
}

// Whether a link, or a directory a link leads to, belongs to this
// program's user or to root.
bool OursOrRoots(const struct stat& entry) {
  return entry.st_uid == ::geteuid() || entry.st_uid == 0;
}

// The component `name` of the directory `dir_fd`, opened by path; a link
// there is followed only when it and the directory it leads to are ours
// or root's. The descriptor, or -1 with errno set.
int OpenOwnStep(int dir_fd, const char* name) {
  const int entry_fd = ::openat(dir_fd, name, O_PATH | O_NOFOLLOW | O_CLOEXEC);
  if (entry_fd < 0) return -1;
  struct stat entry {};
  if (::fstat(entry_fd, &entry) != 0 || !S_ISLNK(entry.st_mode)) return entry_fd;
  ::close(entry_fd);
  if (!OursOrRoots(entry)) {
    errno = EACCES;
    return -1;
  }
  const int fd = ::openat(dir_fd, name, O_PATH | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return -1;
  if (::fstat(fd, &entry) != 0 || !OursOrRoots(entry)) {
    ::close(fd);
    errno = EACCES;
    return -1;
  }
  return fd;
}

// The directory `dir`, held by path only (a directory that may be written
// but not listed will do); from `trusted` down step by step when `dir`
// lies below it. The descriptor, or -1 with errno set.
int OpenDirectory(const std::filesystem::path& dir, const std::filesystem::path& trusted) {
  const std::filesystem::path below = trusted.empty() ? "" : dir.lexically_relative(trusted);
  if (below.empty()) return ::open(dir.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
  int fd = ::open(trusted.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
  for (auto step = below.begin(); fd >= 0 && step != below.end(); ++step) {
    if (*step == ".") continue;
    const int next = OpenOwnStep(fd, step->c_str());
    const int error = errno;
    ::close(fd);
    fd = next;
    errno = error;
  }
  return fd;
}

}  // namespace

ReplacingFile::~ReplacingFile() {
  discard();
}

int ReplacingFile::create(const std::filesystem::path& target,
                          const std::filesystem::path& trusted) {
  discard();
  rtl::StopIfSignalled();  // a stopped program begins no other file
  name_ = target.filename().string();
  if (name_.empty() || name_ == "." || name_ == "..") return EISDIR;
  const std::filesystem::path dir = target.has_parent_path() ? target.parent_path() : ".";
  dir_fd_ = OpenDirectory(dir, trusted);
  if (dir_fd_ < 0) return errno;

  mode_t keep_mode = 0;
  bool keep = false;
  int error = CheckTarget(dir_fd_, name_, keep_mode, keep);
  int fd = -1;
  for (int i = 0; error == 0 && fd < 0 && i < kNameTries; ++i) {
    temporary_ = "~" + name_ + "." + RandomLetters(6);
    // The mode before the umask: a new file gets the usual permissions.
    fd = ::openat(dir_fd_, temporary_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC,
                  0666);
    if (fd < 0 && errno != EEXIST) error = errno;
  }
  if (error == 0 && fd < 0) error = EEXIST;
  if (error == 0) {
    // Only when the new file's differ: on a share each change is a round trip.
    // A share that keeps no permissions refuses it; the file is written all the same.
    struct stat made {};
    if (keep && (::fstat(fd, &made) != 0 || (made.st_mode & 0777) != keep_mode))
      (void)::fchmod(fd, keep_mode);
    stream_ = ::fdopen(fd, "wb");
    // Given no buffer, the C library would take the block size the file system reports.
    if (stream_ != nullptr) {
      if (!buffer_) buffer_ = std::make_unique<char[]>(kBufferBytes);
      std::setvbuf(stream_, buffer_.get(), _IOFBF, kBufferBytes);
    }
    if (stream_ == nullptr) {
      error = errno;
      ::close(fd);
      ::unlinkat(dir_fd_, temporary_.c_str(), 0);
    }
  }
  if (error != 0) {
    ::close(dir_fd_);
    dir_fd_ = -1;
    temporary_.clear();
    return error;
  }
  exit_hook_ = rtl::AddExitHook([this] { discard(); });
  unfinished_slot_ = NoteUnfinished(dir_fd_, temporary_);
  return 0;
}

int ReplacingFile::write(std::string_view bytes) {
  if (stream_ == nullptr) return EBADF;
  // After what the stream holds, straight to the file: the whole in one write.
  if (std::fflush(stream_) != 0) return errno;
  while (!bytes.empty()) {
    const ssize_t written = ::write(::fileno(stream_), bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written < 0) return errno;
    if (written == 0) return EIO;
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return 0;
}

int ReplacingFile::commit() {
  if (stream_ == nullptr) return EBADF;
  int error = 0;
  if (std::fflush(stream_) != 0) error = errno;
  // The bytes are on the disk before the name says they are there.
  if (error == 0 && ::fsync(::fileno(stream_)) != 0 && errno != EINVAL) error = errno;
  if (std::fclose(stream_) != 0 && error == 0) error = errno;
  stream_ = nullptr;
  if (error == 0 && ::renameat(dir_fd_, temporary_.c_str(), dir_fd_, name_.c_str()) != 0)
    error = errno;
  if (error == 0) temporary_.clear();
  discard();
  return error;
}

void ReplacingFile::discard() {
  if (dir_fd_ < 0) return;
  if (unfinished_slot_ >= 0) unfinished[unfinished_slot_].in_use = 0;
  unfinished_slot_ = -1;
  if (stream_ != nullptr) std::fclose(stream_);
  stream_ = nullptr;
  if (!temporary_.empty()) ::unlinkat(dir_fd_, temporary_.c_str(), 0);
  temporary_.clear();
  ::close(dir_fd_);
  dir_fd_ = -1;
  rtl::RemoveExitHook(exit_hook_);
  exit_hook_ = -1;
}

}  // namespace dos
