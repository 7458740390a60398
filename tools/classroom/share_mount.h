#pragma once
// The teacher's share mounted on a student computer for one user, with
// smbnetfs, a FUSE client of SMB that needs no root. A set-up given
// --share //TEACHER/SHARE writes smbnetfs' settings of the kit's own
// (~/.config/classroom-kit/smbnetfs.conf), mounts the network on a folder
// of the user's data (~/.local/share/classroom-kit/network), where the
// share shows as network/TEACHER/SHARE, and leaves an entry that mounts it
// again at each login: a systemd user unit where the computer runs
// systemd, else an XDG autostart entry of the desktop. classroom.conf
// keeps "share=//TEACHER/SHARE" and "mount=FOLDER", so that
// "tiva-classroom start tiva_usr" and "tiva-classroom mount" mount it
// whenever it is not mounted.

#include <filesystem>
#include <optional>
#include <string>

namespace classroom {

struct NetworkShare {
  std::string host;   // TEACHER: a name or an address
  std::string share;  // SHARE
};

// //TEACHER/SHARE, or none when `given` does not start with "//"; a
// BadArguments for a name that is not TEACHER and SHARE of plain letters,
// digits, ".", "_", "-" and "$".
std::optional<NetworkShare> ParseNetworkShare(const std::string& given);

// The folder smbnetfs mounts the network on, for this user.
std::filesystem::path NetworkMountFolder();

// The share's folder under the mount.
std::filesystem::path ShareFolder(const std::filesystem::path& mount, const NetworkShare& share);

// Writes smbnetfs' settings for the kit, keeping a file that holds them
// already; its path.
std::filesystem::path WriteSmbnetfsSettings();

// Mounts the network on `mount` unless it is mounted; a mount whose
// smbnetfs has gone (a stale one) is taken away first. A Failure when
// smbnetfs cannot be started or does not mount.
void MountNetwork(const std::filesystem::path& mount);

// Whether `share_folder` shows through the mount within about `wait_s`
// seconds; not when the teacher's computer is off, or shares nothing
// there. A look may take as long as smbnetfs waits for the server.
bool ShareAnswers(const std::filesystem::path& share_folder, int wait_s);

// smbnetfs on `mount` in the foreground, in place of this program, as a
// systemd unit runs it; returns only when it is mounted already.
void RunNetworkMount(const std::filesystem::path& mount);

// A Failure when the login entry could not start this program from where
// it lies; checked before a set-up changes anything.
void CheckLoginMount();

// Leaves what mounts the network at each login: a systemd user unit where
// the computer runs systemd, else an XDG autostart entry; what it wrote.
std::filesystem::path WriteLoginMount();

}  // namespace classroom
