#pragma once
// Linux namespaces that keep a test's servers to themselves: a network of
// their own with only the loopback device, so that a server can take its
// usual port without meeting another test's, and a view of the file
// system of their own, where a folder of the test stands in for a system
// folder.

#include <arpa/inet.h>
#include <fcntl.h>
#include <net/if.h>
#include <netinet/in.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/mount.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <string>
#include <thread>

namespace kit_test {

// In a new network namespace: the loopback device up, as a new one is down.
inline bool BringLoopbackUp() {
  const int s = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
  if (s < 0) return false;
  ifreq request{};
  std::strncpy(request.ifr_name, "lo", IFNAMSIZ - 1);
  bool up = ::ioctl(s, SIOCGIFFLAGS, &request) == 0;
  request.ifr_flags |= IFF_UP;
  up = up && ::ioctl(s, SIOCSIFFLAGS, &request) == 0;
  ::close(s);
  return up;
}

// The calling process in a network of its own.
inline bool EnterOwnNetwork() {
  return ::unshare(CLONE_NEWNET) == 0 && BringLoopbackUp();
}

// The calling process in a view of the file system of its own, where
// what it mounts stays its own. Refused with EINVAL where the root folder
// is no mount point, as in a chroot: mounts there would reach the
// machine's own view.
inline bool EnterOwnMounts() {
  return ::unshare(CLONE_NEWNS) == 0 &&
         ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
}
// In such a view: `folder` stands at `in_place_of`, which must exist.
inline bool MountInPlaceOf(const std::filesystem::path& folder,
                           const std::filesystem::path& in_place_of) {
  return ::mount(folder.c_str(), in_place_of.c_str(), nullptr, MS_BIND, nullptr) == 0;
}

// Runs `attempt`, such as entering namespaces, in a child process: empty
// when it succeeds, else the reason, from errno.
inline std::string RefusedInAChild(bool (*attempt)()) {
  const pid_t child = ::fork();
  if (child == 0) ::_exit(attempt() ? 0 : errno);
  int status = 0;
  ::waitpid(child, &status, 0);
  if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return "";
  return std::strerror(WIFEXITED(status) ? WEXITSTATUS(status) : EPERM);
}

// The network namespace of process `pid` once it has one of its own (it
// has just been started and makes it first), as a descriptor to join it
// with; -1 when it has not made one within `limit`.
inline int NetworkOf(pid_t pid, std::chrono::milliseconds limit) {
  struct stat own {};
  if (::stat("/proc/self/ns/net", &own) != 0) return -1;
  const std::string path = "/proc/" + std::to_string(pid) + "/ns/net";
  const auto deadline = std::chrono::steady_clock::now() + limit;
  while (std::chrono::steady_clock::now() < deadline) {
    struct stat its {};
    if (::stat(path.c_str(), &its) == 0 && its.st_ino != own.st_ino)
      return ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  return -1;
}

// Whether something takes connections on 127.0.0.1:`port` in the network
// `network`, trying up to `limit` (a child joins that network to try).
inline bool Listening(int network, int port, std::chrono::milliseconds limit) {
  const pid_t child = ::fork();
  if (child == 0) {
    if (::setns(network, CLONE_NEWNET) != 0) ::_exit(2);
    const auto deadline = std::chrono::steady_clock::now() + limit;
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    while (std::chrono::steady_clock::now() < deadline) {
      const int s = ::socket(AF_INET, SOCK_STREAM, 0);
      const bool connected =
          ::connect(s, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
      ::close(s);
      if (connected) ::_exit(0);
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    ::_exit(1);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace kit_test
