#include "share_mount.h"

#include <fcntl.h>
#include <linux/close_range.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <fstream>
#include <sstream>
#include <system_error>
#include <thread>
#include <vector>

#include "dos/settings_file.h"
#include "failure.h"
#include "kit_folders.h"
#include "laid_out_files.h"

extern char** environ;

namespace classroom {
namespace fs = std::filesystem;
namespace {

constexpr const char* kEntryName = "classroom-kit-network";

bool PlainName(const std::string& name) {
  return !name.empty() && name.size() <= 80 &&
         name.find_first_not_of(
             "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ"
             "0123456789._$-") == std::string::npos;
}

// A mount point as /proc/self/mountinfo writes it: blanks, tabs, line
// breaks and backslashes as a backslash and three octal digits.
std::string MountInfoName(const std::string& path) {
  std::string name;
  for (const char c : path) {
    if (c == ' ' || c == '\t' || c == '\n' || c == '\\') {
      char code[5];
      std::snprintf(code, sizeof code, "\\%03o", static_cast<unsigned char>(c));
      name += code;
    } else {
      name += c;
    }
  }
  return name;
}

bool Mounted(const fs::path& mount) {
  std::ifstream table("/proc/self/mountinfo");
  const std::string name = MountInfoName(mount.string());
  for (std::string line; std::getline(table, line);) {
    std::istringstream fields(line);
    std::string id, parent, device, root, mount_point;
    if (fields >> id >> parent >> device >> root >> mount_point && mount_point == name) return true;
  }
  return false;
}

fs::path SmbnetfsLog() {
  return UserDataFolder() / "smbnetfs.log";
}

// Runs `argv` with its output added to smbnetfs' log; its exit status, or
// -1 when it cannot be started.
int Run(const std::vector<std::string>& argv) {
  std::vector<char*> args;
  for (const auto& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
  args.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, SmbnetfsLog().c_str(),
                                   O_WRONLY | O_CREAT | O_APPEND, 0644);
  posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
  // smbnetfs stays as a daemon: it keeps no descriptor of whoever ran the
  // set-up, such as a pipe that a caller reads to its end.
  posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
  pid_t pid = 0;
  const int spawned = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (spawned != 0) return -1;
  int status = 0;
  while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// A mount whose smbnetfs has ended answers "not connected": it is taken
// away, so that it can be mounted again.
void TakeAwayStaleMount(const fs::path& mount) {
  struct stat status {};
  if (::stat(mount.c_str(), &status) == 0 || errno != ENOTCONN) return;
  for (const char* program : {"fusermount3", "fusermount"})
    if (Run({program, "-u", "-z", mount.string()}) == 0) return;
}

std::vector<std::string> SmbnetfsCommand(const fs::path& mount, bool foreground) {
  // direct_io: the viewer reads the material from the server, never from
  // the kernel's cache, which could give a file the console replaced
  // meanwhile cut at the earlier one's length, or mixed of both.
  std::vector<std::string> argv = {"smbnetfs", mount.string(), "-o",
                                   "config=" + dos::UserSettingsFile("smbnetfs.conf").string() +
                                       ",use_libsecret=false,direct_io"};
  if (foreground) argv.push_back("-f");
  return argv;
}

void PrepareMount(const fs::path& mount) {
  TakeAwayStaleMount(mount);
  std::error_code ec;
  fs::create_directories(mount, ec);
  if (ec) throw Failure(Say("%s cannot be made: %s", mount, ec.message()));
}

// The program a systemd unit starts, as its command line names it: in
// double quotes, "%" doubled, since systemd expands specifiers in the
// program's path. It expands no variables there, so a "$" stays single (a
// doubled one would name another file).
std::string UnitProgram(const std::string& path) {
  std::string quoted = "\"";
  for (const char c : path) {
    if (c == '%') quoted += c;
    quoted += c;
  }
  return quoted + "\"";
}
// Whether systemd starts a program from `path`: one with quotes,
// backslashes or control characters it refuses, whatever the escaping.
bool UnitCanStart(const std::string& path) {
  return std::none_of(path.begin(), path.end(), [](char c) {
    return c == '"' || c == '\'' || c == '\\' || (c >= 0 && c < ' ') || c == '\x7f';
  });
}

// sd_booted(3): the computer runs systemd, and each login has its manager.
bool RunsSystemd() {
  std::error_code ec;
  return fs::is_directory("/run/systemd/system", ec);
}

// This program, which the login entry starts.
std::string ThisProgram() {
  return fs::read_symlink("/proc/self/exe").string();
}

// A word of a desktop entry's Exec line: in double quotes, with what the
// shell would read escaped and "%" doubled; then every backslash doubled
// again, since the value is a desktop entry string.
std::string DesktopWord(const std::string& word) {
  std::string quoted = "\"";
  for (const char c : word) {
    if (c == '"' || c == '`' || c == '$' || c == '\\') quoted += '\\';
    if (c == '%') quoted += c;
    quoted += c;
  }
  quoted += "\"";
  std::string escaped;
  for (const char c : quoted) escaped += c == '\\' ? std::string("\\\\") : std::string(1, c);
  return escaped;
}

void WriteIfChanged(const fs::path& file, const std::string& content) {
  std::error_code ec;
  if (fs::exists(file, ec) && ReadWholeFile(file) == content) return;
  fs::create_directories(file.parent_path(), ec);
  if (ec) throw Failure(Say("%s cannot be made: %s", file.parent_path(), ec.message()));
  WriteWholeFile(file, content);
}

}  // namespace

std::optional<NetworkShare> ParseNetworkShare(const std::string& given) {
  if (!given.starts_with("//")) return std::nullopt;
  const std::string rest = given.substr(2);
  const auto slash = rest.find('/');
  NetworkShare share;
  if (slash != std::string::npos) {
    share.host = rest.substr(0, slash);
    share.share = rest.substr(slash + 1);
    if (share.share.ends_with('/')) share.share.pop_back();
  }
  if (!PlainName(share.host) || !PlainName(share.share))
    throw BadArguments(
        Say("--share expects the teacher's share as //TEACHER/SHARE (the computer's "
            "name or address, and the share's name), not \"%s\"",
            given));
  return share;
}

fs::path NetworkMountFolder() {
  return UserDataFolder() / "network";
}

fs::path ShareFolder(const fs::path& mount, const NetworkShare& share) {
  return mount / share.host / share.share;
}

fs::path WriteSmbnetfsSettings() {
  const fs::path file = dos::UserSettingsFile("smbnetfs.conf");
  if (file.empty()) throw BadArguments(tr("there is no home folder (HOME) for smbnetfs' settings"));
  WriteIfChanged(file,
                 "# Written by tiva-classroom: smbnetfs' settings for the teacher's share.\n"
                 "# The share is reached by its computer's name or address; the network is\n"
                 "# not browsed for others.\n"
                 "smb_query_browsers false\n");
  return file;
}

void MountNetwork(const fs::path& mount) {
  PrepareMount(mount);
  if (Mounted(mount)) return;
  const int status = Run(SmbnetfsCommand(mount, false));
  if (status == -1)
    throw Failure(tr("smbnetfs cannot be started: is it installed? (apt-get install smbnetfs)"));
  if (status != 0 || !Mounted(mount))
    throw Failure(Say("smbnetfs could not mount the network on %s; see %s", mount, SmbnetfsLog()));
}

bool ShareAnswers(const fs::path& share_folder, int wait_s) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(wait_s);
  for (;;) {
    std::error_code ec;
    if (fs::is_directory(share_folder, ec)) return true;
    if (std::chrono::steady_clock::now() >= deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
  }
}

void RunNetworkMount(const fs::path& mount) {
  PrepareMount(mount);
  if (Mounted(mount)) return;
  const std::vector<std::string> command = SmbnetfsCommand(mount, true);
  std::vector<char*> args;
  for (const auto& arg : command) args.push_back(const_cast<char*>(arg.c_str()));
  args.push_back(nullptr);
  ::close_range(STDERR_FILENO + 1, ~0u, CLOSE_RANGE_CLOEXEC);
  ::execvp(args[0], args.data());
  throw Failure(
      Say("smbnetfs cannot be started: %s (apt-get install smbnetfs)", std::strerror(errno)));
}

void CheckLoginMount() {
  if (RunsSystemd() && !UnitCanStart(ThisProgram()))
    throw Failure(
        Say("systemd cannot start %s at each login: its path holds quotes, backslashes or "
            "control characters; install the kit in another folder",
            ThisProgram()));
}

fs::path WriteLoginMount() {
  // The user's configuration folder, where systemd and the desktop look
  // for the user's units and autostart entries: that of the kit's own
  // settings files.
  const fs::path config = dos::UserSettingsFile("smbnetfs.conf").parent_path().parent_path();
  const std::string tool = ThisProgram();
  std::error_code ec;
  if (RunsSystemd()) {
    const fs::path units = config / "systemd/user";
    const fs::path unit = units / (std::string(kEntryName) + ".service");
    WriteIfChanged(unit,
                   "# Written by tiva-classroom: mounts the teacher's share for the student\n"
                   "# viewer at each login.\n"
                   "[Unit]\n"
                   "Description=The teacher's share for the classroom kit's student viewer\n"
                   "\n"
                   "[Service]\n"
                   "Type=simple\n"
                   "ExecStart=" +
                       UnitProgram(tool) +
                       " mount --foreground\n"
                       "Restart=on-failure\n"
                       "RestartSec=10\n"
                       "\n"
                       "[Install]\n"
                       "WantedBy=default.target\n");
    // What "systemctl --user enable" makes, which needs no running manager.
    const fs::path wanted = units / "default.target.wants" / unit.filename();
    fs::create_directories(wanted.parent_path(), ec);
    if (!fs::is_symlink(wanted, ec))
      fs::create_symlink(fs::path("..") / unit.filename(), wanted, ec);
    if (ec) throw Failure(Say("%s cannot be made: %s", wanted, ec.message()));
    return unit;
  }
  const fs::path entry = config / "autostart" / (std::string(kEntryName) + ".desktop");
  WriteIfChanged(entry,
                 "# Written by tiva-classroom: mounts the teacher's share for the student\n"
                 "# viewer at each login.\n"
                 "[Desktop Entry]\n"
                 "Type=Application\n"
                 "Name=Teacher's share\n"
                 "Name[ru]=Общая папка учителя\n"
                 "Comment=Mounts the teacher's share for the student viewer\n"
                 "Comment[ru]=Подключает общую папку учителя для программы ученика\n"
                 "Exec=" +
                     DesktopWord(tool) +
                     " mount\n"
                     "Terminal=false\n"
                     "NoDisplay=true\n");
  return entry;
}

}  // namespace classroom
