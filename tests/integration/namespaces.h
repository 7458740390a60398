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

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <functional>
#include <initializer_list>
#include <sstream>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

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

// Each step that prepares a process, such as entering a namespace, says
// why it failed, or nothing once it is done. `what` failed, from errno:
inline std::string Failed(const std::string& what) {
  return what + ": " + std::strerror(errno);
}

// Runs `steps` in turn up to the first that fails: why it failed, or
// nothing once all are done.
inline std::string InTurn(std::initializer_list<std::function<std::string()>> steps) {
  for (const auto& step : steps)
    if (std::string failed = step(); !failed.empty()) return failed;
  return "";
}

// The calling process in a network of its own.
inline std::string EnterOwnNetwork() {
  if (::unshare(CLONE_NEWNET) != 0) return Failed("unshare(CLONE_NEWNET)");
  if (!BringLoopbackUp()) return Failed("bringing up lo");
  return "";
}
// The calling process in the network `network` (a descriptor of it).
inline std::string JoinNetwork(int network) {
  return ::setns(network, CLONE_NEWNET) == 0 ? "" : Failed("setns(CLONE_NEWNET)");
}

// All that can be read from the descriptor `fd`.
inline std::string ReadAll(int fd) {
  std::string text;
  char buffer[4096];
  for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) > 0;)
    text.append(buffer, static_cast<std::size_t>(n));
  return text;
}

// The mount points that a mount table, the text of a /proc/.../mountinfo,
// lists.
inline std::vector<std::string> MountPoints(const std::string& mountinfo) {
  std::vector<std::string> mount_points;
  std::istringstream table(mountinfo);
  for (std::string line; std::getline(table, line);) {
    std::istringstream fields(line);
    std::string id, parent, device, root, mount_point;
    if (fields >> id >> parent >> device >> root >> mount_point)
      mount_points.push_back(mount_point);
  }
  return mount_points;
}
// Whether the open mount table `mountinfo` lists a mount on the root folder.
inline bool ListsMountOnRoot(int mountinfo) {
  ::lseek(mountinfo, 0, SEEK_SET);
  const auto mount_points = MountPoints(ReadAll(mountinfo));
  return std::find(mount_points.begin(), mount_points.end(), "/") != mount_points.end();
}

constexpr const char* kMountsWouldLeak = "mounts would reach the machine's view";

// In a chroot, the root folder is a folder of one of the machine's
// mounts, which cannot be named from inside and so cannot be made
// private. A mount made on that folder reaches the view left, and the
// machine's, exactly when the machine's mount is shared. The root folder
// bound onto itself, which shows the same files, tells: `view_left`, the
// mount table of the view left, then lists a mount on its root, and the
// binding is undone at once. Where it stays here, the root folder is
// bound onto itself again with every mount under it, and that binding,
// taken as the root, is made private.
inline std::string OwnRootInAChroot(int view_left) {
  if (view_left < 0) return "no /proc: the view left cannot be seen";
  if (::mount("/", "/", nullptr, MS_BIND, nullptr) != 0) return Failed("binding / onto itself");
  const bool leaked = ListsMountOnRoot(view_left);
  // The way up from the root folder ends on what is mounted on it.
  if (::umount2("/..", 0) != 0) return Failed("undoing the binding of / onto itself");
  if (leaked)
    return std::string(kMountsWouldLeak) +
           (ListsMountOnRoot(view_left) ? " (its binding of / onto itself is left there)" : "");
  std::error_code failed;
  const std::filesystem::path working = std::filesystem::current_path(failed);
  if (failed) return "the working folder: " + failed.message();
  if (::mount("/", "/", nullptr, MS_BIND | MS_REC, nullptr) != 0)
    return Failed("binding / onto itself with its mounts");
  if (::chdir("/..") != 0 || ::chroot(".") != 0 || ::chdir(working.c_str()) != 0)
    return Failed("taking the binding of / as the root");
  if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
    return Failed("making / private");
  return "";
}

// The calling process in a view of the file system of its own, where
// what it mounts stays its own.
inline std::string EnterOwnMounts() {
  // A mount table opened before leaving shows the view left.
  const int view_left = ::open("/proc/self/mountinfo", O_RDONLY | O_CLOEXEC);
  std::string failed;
  if (::unshare(CLONE_NEWNS) != 0)
    failed = Failed("unshare(CLONE_NEWNS)");
  else if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
    // The root folder is no mount point, as in a chroot.
    failed = errno == EINVAL ? OwnRootInAChroot(view_left) : Failed("making / private");
  if (view_left >= 0) ::close(view_left);
  return failed;
}
// In such a view: `folder` stands at `in_place_of`, which must exist.
inline std::string MountInPlaceOf(const std::filesystem::path& folder,
                                  const std::filesystem::path& in_place_of) {
  return ::mount(folder.c_str(), in_place_of.c_str(), nullptr, MS_BIND, nullptr) == 0
             ? ""
             : Failed("binding " + folder.string() + " onto " + in_place_of.string());
}

// Runs `attempt`, such as entering namespaces, in a child process: why it
// failed, or nothing when it succeeds.
inline std::string RefusedInAChild(const std::function<std::string()>& attempt) {
  int reason[2];
  if (::pipe2(reason, O_CLOEXEC) != 0) return Failed("pipe");
  const pid_t child = ::fork();
  if (child == 0) {
    ::close(reason[0]);
    const std::string failed = attempt();
    ::_exit(::write(reason[1], failed.data(), failed.size()) < 0 ? 1 : 0);
  }
  ::close(reason[1]);
  const std::string failed = ReadAll(reason[0]);
  ::close(reason[0]);
  int status = 0;
  ::waitpid(child, &status, 0);
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return "the trying process failed";
  return failed;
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
    if (!JoinNetwork(network).empty()) ::_exit(2);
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
