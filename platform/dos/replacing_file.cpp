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

namespace dos {
namespace {

// Tries of fresh names before the directory is taken to refuse new files.
constexpr int kNameTries = 100;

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
int CheckTarget(int dir_fd, const std::string& name, mode_t& keep_mode, bool& keep) {
  struct stat target {};
  keep = false;
  if (::fstatat(dir_fd, name.c_str(), &target, AT_SYMLINK_NOFOLLOW) != 0)
    return errno == ENOENT ? 0 : errno;
  if (S_ISDIR(target.st_mode)) return EISDIR;
  if (!S_ISREG(target.st_mode)) return 0;  // a link or a device is replaced as a name
  if ((target.st_mode & S_IWUSR) == 0) return EACCES;
  if (::faccessat(dir_fd, name.c_str(), W_OK, AT_EACCESS) != 0) return errno;
  keep_mode = target.st_mode & 0777;
  keep = true;
  return 0;
}

}  // namespace

ReplacingFile::~ReplacingFile() {
  discard();
}

int ReplacingFile::create(const std::filesystem::path& target) {
  discard();
  rtl::StopIfSignalled();  // a stopped program begins no other file
  name_ = target.filename().string();
  if (name_.empty() || name_ == "." || name_ == "..") return EISDIR;
  const std::filesystem::path dir = target.has_parent_path() ? target.parent_path() : ".";
  // Held by path only: a directory that may be written but not listed will do.
  dir_fd_ = ::open(dir.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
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
    // A share that keeps no permissions refuses this; the file is written all the same.
    if (keep) (void)::fchmod(fd, keep_mode);
    stream_ = ::fdopen(fd, "wb");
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
