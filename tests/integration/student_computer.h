#pragma once
// A student computer beside the teacher's private share (private_samba.h),
// used by one account: its commands run in the teacher's network, as that
// account, with a home of its own and only what a login sets in their
// environment, in a view of the file system of their own, where the
// share's FUSE mount stays. The account is root, or an ordinary one, as a
// pupil's is on a school computer: the view then lists it in /etc/passwd
// and /etc/group, which fusermount reads, and has a FUSE device that any
// user may open at /dev/fuse, as most systems have it (here it may be
// root's alone). Both are files of the view's own; nothing of the
// machine's changes. The computer runs systemd, or not, whatever the
// machine does: on one that does, a login has a runtime folder of its own
// (XDG_RUNTIME_DIR), and /run/systemd/system tells programs so.

#include <fcntl.h>
#include <grp.h>
#include <pwd.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "integration/child_process.h"
#include "integration/namespaces.h"
#include "integration/private_samba.h"
#include "support/run_program.h"
#include "support/scratch_dir.h"

namespace kit_test {

struct Account {
  std::string name;
  uid_t uid = 0;
  gid_t gid = 0;
};

inline Account RootAccount() {
  return {"root", 0, 0};
}
// A pupil's account: a user and group number that the machine gives no one.
inline Account PupilAccount() {
  uid_t id = 61000;
  while (::getpwuid(id) != nullptr || ::getgrgid(id) != nullptr) ++id;
  return {"pupil", id, id};
}

// In a view of its own: the system file `system_file` with `line` added,
// which the file `own` holds.
inline std::string ListedIn(const std::filesystem::path& system_file,
                            const std::filesystem::path& own, const std::string& line) {
  std::string text = ReadFileText(system_file);
  if (!text.empty() && text.back() != '\n') text += '\n';
  std::ofstream(own) << text << line << "\n";
  return MountInPlaceOf(own, system_file);
}

// In a view of its own, for an ordinary `account` whose home is `home`:
// the account in /etc/passwd and /etc/group, and /dev/fuse a device that
// any user may open, all on a file system of the view mounted on `folder`
// (a file system of the test's may forbid devices).
inline std::string ListAccountAndOpenFuse(const Account& account, const std::filesystem::path& home,
                                          const std::filesystem::path& folder) {
  if (account.uid == 0) return "";
  if (::mount("tmpfs", folder.c_str(), "tmpfs", MS_NOSUID, "mode=0755") != 0)
    return Failed("mounting a tmpfs on " + folder.string());
  const std::filesystem::path fuse = folder / "fuse";
  if (::mknod(fuse.c_str(), S_IFCHR | 0666, ::makedev(10, 229)) != 0 ||
      ::chmod(fuse.c_str(), 0666) != 0)
    return Failed("making a FUSE device");
  const std::string uid = std::to_string(account.uid), gid = std::to_string(account.gid);
  return InTurn({
      [&] { return MountInPlaceOf(fuse, "/dev/fuse"); },
      [&] {
        return ListedIn(
            "/etc/passwd", folder / "passwd",
            account.name + ":x:" + uid + ":" + gid + ":Pupil:" + home.string() + ":/bin/sh");
      },
      [&] { return ListedIn("/etc/group", folder / "group", account.name + ":x:" + gid + ":"); },
  });
}

// The folder by which a program tells that the computer runs systemd
// (sd_booted(3)).
inline const std::filesystem::path kSystemdRuns = "/run/systemd/system";

// In a view of its own: `folder` a tmpfs of the view's own that holds
// what the machine's holds, each entry bound in place (a link made
// again), except the entry `left_out`; the machine's folder is bound on
// `stash` to be bound from.
inline std::string CopyInView(const std::filesystem::path& folder, const std::string& left_out,
                              const std::filesystem::path& stash) {
  namespace fs = std::filesystem;
  std::error_code ec;
  fs::create_directories(stash, ec);
  if (ec) return "making " + stash.string() + ": " + ec.message();
  if (::mount(folder.c_str(), stash.c_str(), nullptr, MS_BIND | MS_REC, nullptr) != 0)
    return Failed("binding " + folder.string() + " onto " + stash.string());
  if (::mount("tmpfs", folder.c_str(), "tmpfs", MS_NOSUID | MS_NODEV, "mode=0755") != 0)
    return Failed("mounting a tmpfs on " + folder.string());
  for (fs::directory_iterator it(stash, ec), end; !ec && it != end; it.increment(ec)) {
    const fs::path name = it->path().filename(), entry = folder / name;
    if (name == left_out) continue;
    const fs::file_status status = it->symlink_status(ec);
    if (fs::is_symlink(status)) {
      fs::create_symlink(fs::read_symlink(it->path()), entry, ec);
      if (ec) return "making the link " + entry.string() + ": " + ec.message();
      continue;
    }
    // A mount point of the entry's kind: a folder, or a file for the rest.
    if (fs::is_directory(status))
      fs::create_directory(entry, ec);
    else
      std::ofstream(entry).close();
    if (ec) return "making " + entry.string() + ": " + ec.message();
    if (::mount(it->path().c_str(), entry.c_str(), nullptr, MS_BIND | MS_REC, nullptr) != 0)
      return Failed("binding " + it->path().string() + " onto " + entry.string());
  }
  return ec ? "reading " + stash.string() + ": " + ec.message() : "";
}

// In a view of its own: the computer runs systemd as `runs` tells,
// whatever the machine does, by what /run/systemd holds; the rest of
// /run stays the machine's. `stash` is a folder for CopyInView.
inline std::string RunsSystemd(bool runs, const std::filesystem::path& stash) {
  namespace fs = std::filesystem;
  std::error_code ec;
  if (fs::is_directory(kSystemdRuns, ec) == runs) return "";
  fs::path folder = kSystemdRuns.parent_path();
  while (runs && !fs::exists(folder, ec)) folder = folder.parent_path();
  if (std::string failed = CopyInView(folder, runs ? "" : kSystemdRuns.filename().string(), stash);
      !failed.empty())
    return failed;
  if (runs) fs::create_directories(kSystemdRuns, ec);
  return ec ? "making " + kSystemdRuns.string() + ": " + ec.message() : "";
}

// Why an ordinary account cannot use a student computer here; empty when
// it can. Call where SambaCannotRunHere says nothing.
inline std::string OrdinaryAccountCannotRunHere() {
  const ScratchDir view;
  const Account pupil = PupilAccount();
  const std::string refused = RefusedInAChild([&] {
    return InTurn({
        EnterOwnMounts,
        [&] { return ListAccountAndOpenFuse(pupil, view.path(), view.path()); },
        [&] {
          return ::setgid(pupil.gid) == 0 && ::setuid(pupil.uid) == 0 ? "" : Failed("setuid");
        },
        [] {
          const int fuse = ::open("/dev/fuse", O_RDWR | O_CLOEXEC);
          if (fuse < 0) return Failed("the account opening the view's /dev/fuse");
          ::close(fuse);
          return std::string();
        },
        [] {
          const std::string tool = BinPath("tiva-classroom");
          return ::access(tool.c_str(), X_OK) == 0 ? "" : Failed("the account running " + tool);
        },
    });
  });
  return refused.empty() ? "" : "an ordinary account's student computer cannot be made: " + refused;
}

// A process's command line, its words apart by NULs; empty for one that
// has ended meanwhile (its /proc file then answers a read with an error,
// which a stream would throw).
inline std::string CommandLineOf(const std::filesystem::path& process) {
  const int fd = ::open((process / "cmdline").c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return {};
  std::string text = ReadAll(fd);
  ::close(fd);
  return text;
}

class StudentComputer {
 public:
  // `home`, which the test made, becomes the account's; `work` holds the
  // view's own files and the logs.
  StudentComputer(const SambaServer& server, const Account& account,
                  const std::filesystem::path& home, const std::filesystem::path& work,
                  bool runs_systemd)
      : account_(account), home_(home) {
    std::filesystem::create_directories(home);
    if (runs_systemd) {
      // Beside the home, in the folder the account may pass.
      runtime_ = home.parent_path() / (account.name + "-runtime");
      std::filesystem::create_directories(runtime_);
      std::filesystem::permissions(runtime_, std::filesystem::perms::owner_all);
      if (::chown(runtime_.c_str(), account.uid, account.gid) != 0) {
        fault_ = Failed("giving " + runtime_.string() + " to " + account.name);
        return;
      }
    }
    if (account.uid == 0) {
      // libsmbclient keeps root's state in the home, not the machine's
      // folders, as it does for a user who is not root.
      const std::string h = home.string();
      std::filesystem::create_directories(home / ".smb");
      std::ofstream(home / ".smb" / "smb.conf")
          << "[global]\n  lock directory = " << h << "\n  state directory = " << h
          << "\n  cache directory = " << h << "\n  private dir = " << h << "\n  ncalrpc dir = " << h
          << "\n";
    } else if (::chown(home.c_str(), account.uid, account.gid) != 0) {
      fault_ = Failed("giving " + home.string() + " to " + account.name);
      return;
    } else {
      // As a new account's home is made.
      std::filesystem::permissions(home, std::filesystem::perms::owner_all);
    }
    const std::filesystem::path view = work / "view";
    std::filesystem::create_directories(view);
    const int network = server.network();
    // The view lasts as long as this process, which holds it.
    holder_.emplace(
        std::vector<std::string>{FindProgram("sleep").string(), "infinity"},
        work / "log" / "student-computer.out", Environment{}, [=, this] {
          return InTurn({[=] { return JoinNetwork(network); }, EnterOwnMounts,
                         [=, this] { return ListAccountAndOpenFuse(account_, home_, view); },
                         [=] { return RunsSystemd(runs_systemd, work / "machine-run"); }});
        });
    WaitFor([this] { return !holder_->Running() || Holding(); }, std::chrono::seconds(10));
  }
  // The mount goes with the view, once its smbnetfs has gone too.
  ~StudentComputer() { KillSmbnetfsProcesses(); }
  StudentComputer(const StudentComputer&) = delete;
  StudentComputer& operator=(const StudentComputer&) = delete;

  // Whether the computer's view is made; Log() tells why not.
  bool Holding() const {
    return holder_ && CommandLineOf(Process()).starts_with(FindProgram("sleep").string() + '\0');
  }
  std::string Log() const { return holder_ ? holder_->Log() : fault_; }

  std::string mount() const { return (home_ / ".local/share/classroom-kit/network").string(); }
  std::string share() const { return mount() + "/127.0.0.1/" + std::string(SambaServer::kShare); }

  // `command` as the account runs it on this computer, in `dir` (the home
  // when empty), with `env` added to what a login sets.
  std::vector<std::string> AsAccount(const std::vector<std::string>& command,
                                     const Environment& env = {},
                                     const std::filesystem::path& dir = {}) const {
    const std::string process = Process().string();
    std::vector<std::string> argv = {FindProgram("nsenter").string(),
                                     "--mount=" + process + "/ns/mnt",
                                     "--net=" + process + "/ns/net",
                                     "--setuid=" + std::to_string(account_.uid),
                                     "--setgid=" + std::to_string(account_.gid),
                                     "--wd=" + (dir.empty() ? home_ : dir).string(),
                                     "--",
                                     FindProgram("env").string(),
                                     "-i",
                                     "HOME=" + home_.string(),
                                     "USER=" + account_.name,
                                     "LOGNAME=" + account_.name,
                                     "PATH=/usr/local/bin:/usr/bin:/bin"};
    if (!runtime_.empty()) argv.push_back("XDG_RUNTIME_DIR=" + runtime_.string());
    // The sanitized build's settings reach the kit's programs.
    for (const char* name : {"ASAN_OPTIONS", "LSAN_OPTIONS", "UBSAN_OPTIONS"})
      if (const char* value = std::getenv(name)) argv.push_back(std::string(name) + "=" + value);
    for (const auto& [name, value] : env) argv.push_back(name + "=" + value);
    argv.insert(argv.end(), command.begin(), command.end());
    return argv;
  }
  // Runs `command` as the account; the options' variables and folder are
  // its own.
  Ran Run(const std::vector<std::string>& command, RunOptions options = {}) const {
    const auto argv = AsAccount(command, options.env, options.dir);
    options.env.clear();
    options.dir.clear();
    return RunProgram(argv[0], {argv.begin() + 1, argv.end()}, options);
  }

  // Whether the account sees the folder `path`, through the mount too; a
  // stale mount it does not see.
  bool Sees(const std::string& path) const {
    return Run({FindProgram("test").string(), "-d", path}).exit_code == 0;
  }
  // Whether the network is mounted on this home's folder for it, by the
  // account itself.
  bool Mounted() const {
    std::istringstream table(ReadFileText(Process() / "mountinfo"));
    const std::string mount_point = " " + mount() + " ";
    const std::string owner = ",user_id=" + std::to_string(account_.uid) + ",";
    for (std::string line; std::getline(table, line);)
      if (line.find(mount_point) != std::string::npos &&
          (line + ",").find(owner) != std::string::npos)
        return true;
    return false;
  }

  // Kills the smbnetfs that the kit started on this home's mount, found
  // by its command line, which names the mount: the mount is left stale,
  // as a restart leaves it.
  void KillSmbnetfs() const {
    if (KillSmbnetfsProcesses() && Holding())
      WaitFor([&] { return !Sees(mount()); }, std::chrono::seconds(10));
  }

 private:
  std::filesystem::path Process() const {
    return "/proc/" + std::to_string(holder_ ? holder_->pid() : 0);
  }
  // Whether there were any to kill.
  bool KillSmbnetfsProcesses() const {
    bool killed = false;
    std::error_code ec;
    for (std::filesystem::directory_iterator it("/proc", ec), end; !ec && it != end;
         it.increment(ec)) {
      std::string command = CommandLineOf(it->path());
      std::replace(command.begin(), command.end(), '\0', ' ');
      if (command.starts_with("smbnetfs " + mount() + " ")) {
        killed = true;
        ::kill(std::stoi(it->path().filename()), SIGKILL);
      }
    }
    return killed;
  }

  Account account_;
  std::filesystem::path home_;
  std::filesystem::path runtime_;  // the login's runtime folder, where it runs systemd
  std::string fault_;              // why there is no view
  std::optional<ChildProcess> holder_;
};

}  // namespace kit_test
