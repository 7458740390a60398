/*
 * Settles which account the classroom is laid out for, then hands paths to it and judges whether
 * it can write in a folder. The constructor resolves name, ids and groups once; Give and
 * CanWriteIn rely on them afterwards.
 */
#include "console_account.h"

#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include "failure.h"

namespace classroom {

ConsoleAccount::ConsoleAccount(const Arguments& arguments, bool system) {
  const uid_t running = ::geteuid();
  const auto given = arguments.value("teacher");
  if (!given && running == 0 && system)
    throw BadArguments(
        tr("--system run as root needs --teacher USER, the account that runs the console "
           "(--teacher root if root runs it): laid out as root's, the classroom could not be "
           "written by a teacher's console, and nothing would be sent"));
  const passwd* account = given ? ::getpwnam(given->c_str()) : ::getpwuid(running);
  if (given && account == nullptr)
    throw BadArguments(Say("--teacher: there is no account \"%s\" on this computer", *given));
  // A running user id without an account entry is still accepted, with its number as the name.
  if (account == nullptr) {
    name_ = std::to_string(running);
    uid_ = running;
    gid_ = ::getegid();
  } else {
    name_ = account->pw_name;
    uid_ = account->pw_uid;
    gid_ = account->pw_gid;
  }
  if (uid_ != running && running != 0)
    throw BadArguments(
        Say("--teacher %s: only root can lay out a classroom for another account", name_));
  giving_ = uid_ != running;
  int count = 32;
  groups_.resize(static_cast<std::size_t>(count));
  // When the array is too small the call fails and leaves the needed size in count, so the second
  // call has room for every group.
  if (::getgrouplist(name_.c_str(), gid_, groups_.data(), &count) < 0) {
    groups_.resize(static_cast<std::size_t>(count));
    ::getgrouplist(name_.c_str(), gid_, groups_.data(), &count);
  }
  groups_.resize(static_cast<std::size_t>(std::max(count, 0)));
  if (groups_.empty()) groups_.push_back(gid_);
}

void ConsoleAccount::Give(const std::filesystem::path& path) const {
  if (!giving_) return;
  if (::fchownat(AT_FDCWD, path.c_str(), uid_, gid_, AT_SYMLINK_NOFOLLOW) != 0)
    throw Failure(Say("%s cannot be given to %s: %s", path, name_, std::strerror(errno)));
}

bool ConsoleAccount::CanWriteIn(const std::filesystem::path& folder) const {
  struct stat status {};
  if (::stat(folder.c_str(), &status) != 0 || !S_ISDIR(status.st_mode)) return false;
  // Root is not bound by the mode bits.
  if (uid_ == 0) return true;
  // Making or replacing an entry needs both write and search permission. Exactly one class of bits
  // counts, owner before group before others: with mode 0577 the owner is refused although others
  // may write.
  mode_t needed = S_IWOTH | S_IXOTH;
  if (status.st_uid == uid_)
    needed = S_IWUSR | S_IXUSR;
  else if (std::find(groups_.begin(), groups_.end(), status.st_gid) != groups_.end())
    needed = S_IWGRP | S_IXGRP;
  return (status.st_mode & needed) == needed;
}

}  // namespace classroom
