#pragma once
// A teacher's computer sharing its classroom folder over SMB, and a student
// computer's mount of that share, both private to the test: smbd with a
// configuration, state, locks and logs of its own under a work folder, on
// the usual port 445 of a network namespace of its own; and smbnetfs, a
// FUSE client of SMB, joined to that network with a client configuration
// of its own, mounting the share on a folder of the test. Nothing of the
// machine's own Samba configuration is read or written.

#include <fcntl.h>
#include <pwd.h>
#include <sched.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "integration/child_process.h"
#include "integration/namespaces.h"
#include "share_stanzas.h"
#include "support/run_program.h"

namespace kit_test {

// Why a Samba share and its FUSE mount cannot be made here; empty when
// they can.
inline std::string SambaCannotRunHere() {
  if (::geteuid() != 0)
    return "needs root: smbd serves the share as its folder's owner, in a network namespace "
           "that root makes";
  const int fuse = ::open("/dev/fuse", O_RDWR | O_CLOEXEC);
  if (fuse < 0) return std::string("no FUSE device: /dev/fuse: ") + std::strerror(errno);
  ::close(fuse);
  if (!std::filesystem::exists("/proc/self/ns/net")) return "no /proc: namespaces are not seen";
  const std::string refused = RefusedInAChild(EnterOwnNetwork);
  if (!refused.empty()) return "cannot make a network namespace: " + refused;
  return "";
}

class SambaServer {
 public:
  static constexpr const char* kShare = "class";
  static constexpr int kPort = 445;

  // Serves `folder` read-only to guests as the share "class".
  SambaServer(const std::filesystem::path& folder, const std::filesystem::path& work)
      : work_(work) {
    for (const char* dir : {"lock", "state", "cache", "private", "pid", "ncalrpc", "log"})
      std::filesystem::create_directories(work / dir);
    const std::filesystem::path config = work / "smb.conf";
    std::ofstream(config) << Configuration(folder);
    smbd_.emplace(std::vector<std::string>{FindProgram("smbd").string(), "--foreground",
                                           "--no-process-group", "--debug-stdout", "--debuglevel=1",
                                           "--configfile=" + config.string()},
                  work / "log" / "smbd.out", Environment{}, EnterOwnNetwork);
    network_ = NetworkOf(smbd_->pid(), std::chrono::seconds(10));
  }
  ~SambaServer() {
    smbd_.reset();
    if (network_ >= 0) ::close(network_);
  }
  SambaServer(const SambaServer&) = delete;
  SambaServer& operator=(const SambaServer&) = delete;

  // Whether smbd takes connections, waiting for it to start.
  bool Listening() const {
    return network_ >= 0 && kit_test::Listening(network_, kPort, std::chrono::seconds(20)) &&
           smbd_->Running();
  }
  // The server's network, for a client to join.
  int network() const { return network_; }
  std::string Log() const { return smbd_->Log() + ReadFileText(work_ / "log" / "smbd.log"); }

 private:
  std::string Configuration(const std::filesystem::path& folder) const {
    const passwd* owner = ::getpwuid(::geteuid());
    const std::string w = work_.string();
    std::ostringstream config;
    config << "[global]\n"
           << "  server role = standalone server\n"
           << "  netbios name = TEACHER\n"
           << "  disable netbios = yes\n"
           << "  smb ports = " << kPort << "\n"
           << "  interfaces = lo\n"
           << "  bind interfaces only = yes\n"
           << "  map to guest = Bad User\n"
           << "  load printers = no\n"
           << "  printcap name = /dev/null\n"
           << "  disable spoolss = yes\n"
           << "  lock directory = " << w << "/lock\n"
           << "  state directory = " << w << "/state\n"
           << "  cache directory = " << w << "/cache\n"
           << "  private dir = " << w << "/private\n"
           << "  pid directory = " << w << "/pid\n"
           << "  ncalrpc dir = " << w << "/ncalrpc\n"
           << "  log file = " << w << "/log/smbd.log\n"
           << "  max log size = 0\n"
           // The share as the set-up tells the teacher to add it.
           << classroom::SambaStanza(kShare, folder, owner != nullptr ? owner->pw_name : "root",
                                     std::nullopt);
    return config.str();
  }

  std::filesystem::path work_;
  std::optional<ChildProcess> smbd_;
  int network_ = -1;
};

// The share mounted through smbnetfs on `mountpoint`, as a student
// computer mounts it. The mount reads files with direct_io, past the
// kernel's page cache: with the cache, a file that the server replaced
// while it was read can arrive cut at the earlier file's length, or
// mixed of pages of both, when it is read again within a second or while
// another program reads it.
class SmbMount {
 public:
  SmbMount(const SambaServer& server, const std::filesystem::path& mountpoint,
           const std::filesystem::path& work)
      : mountpoint_(mountpoint) {
    const std::filesystem::path home = work / "client";
    std::filesystem::create_directories(home / ".smb");
    std::filesystem::create_directories(mountpoint);
    // libsmbclient reads ~/.smb/smb.conf instead of the machine's smb.conf.
    const std::string h = home.string();
    std::ofstream(home / ".smb" / "smb.conf") << "[global]\n"
                                              << "  lock directory = " << h << "\n"
                                              << "  state directory = " << h << "\n"
                                              << "  cache directory = " << h << "\n"
                                              << "  private dir = " << h << "\n"
                                              << "  ncalrpc dir = " << h << "\n";
    std::ofstream(home / ".smb" / "smbnetfs.conf") << "smb_query_browsers false\n";
    const int network = server.network();
    smbnetfs_.emplace(
        std::vector<std::string>{
            FindProgram("smbnetfs").string(), mountpoint.string(), "-f", "-o",
            "config=" + h + "/.smb/smbnetfs.conf,use_libsecret=false,direct_io"},
        work / "log" / "smbnetfs.out", Environment{{"HOME", h}},
        [network] { return JoinNetwork(network); });
  }
  ~SmbMount() {
    smbnetfs_.reset();
    if (Mounted())
      RunProgram(FindProgram("fusermount").string(), {"-u", "-z", mountpoint_.string()});
  }
  SmbMount(const SmbMount&) = delete;
  SmbMount& operator=(const SmbMount&) = delete;

  // The share's folder under the mount.
  std::filesystem::path share() const { return mountpoint_ / "127.0.0.1" / SambaServer::kShare; }
  // Whether the share's file `name` can be seen through the mount, waiting
  // for the mount to come up.
  bool Shows(const std::string& name) const {
    return WaitFor(
        [&] {
          std::error_code ignored;
          return std::filesystem::exists(share() / name, ignored);
        },
        std::chrono::seconds(20));
  }
  std::string Log() const { return smbnetfs_->Log(); }

 private:
  bool Mounted() const {
    std::ifstream mounts("/proc/self/mountinfo");
    for (std::string line; std::getline(mounts, line);)
      if (line.find(" " + mountpoint_.string() + " ") != std::string::npos) return true;
    return false;
  }

  std::filesystem::path mountpoint_;
  std::optional<ChildProcess> smbnetfs_;
};

}  // namespace kit_test
