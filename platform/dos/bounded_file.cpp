#include "dos/bounded_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "core/translated.h"
#include "dos/host_file.h"

namespace dos {
namespace {

// Reads from `fd` until `into` holds `size` bytes or the file ends; false
// on a failed read.
bool ReadUpTo(int fd, std::string& into, std::size_t size) {
  std::size_t got = into.size();
  into.resize(size);
  while (got < size) {
    const ssize_t n = ::read(fd, into.data() + got, size - got);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      into.resize(got);
      return n == 0;
    }
    got += static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace

std::string TooLargeReason(std::size_t max_bytes) {
  return rtl::Fill(rtl::tr_n("larger than %s byte, the most it can hold",
                             "larger than %s bytes, the most it can hold", max_bytes),
                   std::to_string(max_bytes));
}

BoundedRead ReadAtMost(const std::filesystem::path& host, std::size_t max_bytes) {
  BoundedRead read;
  // Not blocking, so that opening a FIFO returns at once and is refused.
  const int fd = ::open(host.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
  if (fd < 0) {
    read.error = errno == EISDIR ? 5 : DosErrorOf(errno);
    return read;
  }
  struct stat status {};
  if (::fstat(fd, &status) != 0) {
    read.error = DosErrorOf(errno);
  } else if (S_ISDIR(status.st_mode)) {
    read.error = 5;
  } else if (!S_ISREG(status.st_mode)) {
    read.error = kRefusedFile;
    read.refusal = rtl::tr("not a regular file");
    read.not_regular = true;
  } else if (static_cast<unsigned long long>(status.st_size) > max_bytes) {
    read.error = kRefusedFile;
  } else {
    // One byte more than the file holds tells a file that grows while it is
    // read; then what it holds up to the bound decides.
    const auto size = static_cast<std::size_t>(status.st_size);
    if (!ReadUpTo(fd, read.bytes, size + 1) ||
        (read.bytes.size() > size && !ReadUpTo(fd, read.bytes, max_bytes + 1)))
      read.error = 5;
    else if (read.bytes.size() > max_bytes)
      read.error = kRefusedFile;
  }
  if (read.error == kRefusedFile && read.refusal.empty()) read.refusal = TooLargeReason(max_bytes);
  if (read.error != 0) read.bytes.clear();
  ::close(fd);
  return read;
}

}  // namespace dos
