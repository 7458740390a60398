// tiva-classroom start PROGRAM and tiva-classroom sample NAME: the kit's
// programs read their files from the folder they start in, so a desktop
// entry or a person starts them through these. "start" goes to the folder
// that the set-up wrote into classroom.conf (the teacher's classroom for
// tiva and tiva_m, the student's working folder for tiva_usr), and with
// --window, as the desktop entries start it, says why it cannot in a
// window as well as on standard error; "sample"
// to a working copy of the sample's demo inputs in the user's data folder
// ($XDG_DATA_HOME/classroom-kit/samples/NAME), laid out from the kit's on
// first use. A demo input that is missing there is copied again; one the
// user changed stays.

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <system_error>

#include "commands.h"
#include "dos/settings_file.h"
#include "failure.h"
#include "kit_folders.h"
#include "machine_settings.h"
#include "share_mount.h"
#include "window_message.h"

namespace classroom {
namespace fs = std::filesystem;
namespace {

[[noreturn]] void StartIn(const fs::path& folder, const fs::path& program) {
  if (::chdir(folder.c_str()) != 0)
    throw Failure(Say("cannot go to %s: %s", folder, std::strerror(errno)));
  char* const argv[] = {const_cast<char*>(program.c_str()), nullptr};
  ::execv(program.c_str(), argv);
  throw Failure(Say("cannot start %s: %s", program, std::strerror(errno)));
}

// The folder that smbnetfs mounts the network on, when the set-up mounts
// the teacher's share itself (share_mount.h).
std::optional<std::string> NetworkMount() {
  const auto given = ClassroomSetting("share");
  if (!given || !ParseNetworkShare(*given)) return std::nullopt;
  return ClassroomSetting("mount");
}

// The kit's sample programs, as the build names them.
std::vector<std::string> SampleNames() {
  std::vector<std::string> names;
  std::string_view list = KIT_SAMPLE_NAMES;
  while (!list.empty()) {
    const auto comma = list.find(',');
    names.emplace_back(list.substr(0, comma));
    list = comma == std::string_view::npos ? std::string_view() : list.substr(comma + 1);
  }
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace

int RunStart(const Args& given) {
  Args args = given;
  const bool window = !args.empty() && args.front() == "--window";
  if (window) args.erase(args.begin());
  try {
    if (args.size() != 1 || (args[0] != "tiva" && args[0] != "tiva_m" && args[0] != "tiva_usr"))
      throw BadArguments(tr("start expects one program: tiva, tiva_m or tiva_usr"));
    const std::string key = args[0] == "tiva_usr" ? "student" : "teacher";
    const auto folder = ClassroomSetting(key);
    if (!folder)
      throw Failure(key == "teacher"
                        ? Say("no teacher's folder is set up on this computer for %s; set it up "
                              "with tiva-classroom teacher DIR --computers N",
                              args[0])
                        : Say("no student's folder is set up on this computer for %s; set it up "
                              "with tiva-classroom student DIR --computer K --share MOUNTED_DIR",
                              args[0]));
    // Mounted only: the viewer itself says when the share does not answer.
    if (key == "student")
      if (const auto mount = NetworkMount()) MountNetwork(*mount);
    StartIn(*folder, FindKitFolders().programs / args[0]);
  } catch (const Failure& failure) {
    if (window) ShowInWindow(std::string("tiva-classroom: ") + failure.what());
    throw;
  }
}

int RunMount(const Args& args) {
  if (args.size() > 1 || (args.size() == 1 && args[0] != "--foreground"))
    throw BadArguments(tr("mount takes no more than --foreground"));
  const auto mount = NetworkMount();
  if (!mount)
    throw Failure(
        tr("no teacher's share is set up on this computer; set it up with tiva-classroom student "
           "DIR --computer K --share //TEACHER/SHARE"));
  if (args.empty())
    MountNetwork(*mount);
  else
    RunNetworkMount(*mount);
  return 0;
}

int RunSample(const Args& args) {
  const KitFolders kit = FindKitFolders();
  const std::vector<std::string> names = SampleNames();
  if (args.empty()) {
    for (const auto& name : names) std::printf("%s\n", name.c_str());
    return 0;
  }
  if (args.size() != 1 || std::find(names.begin(), names.end(), args[0]) == names.end()) {
    std::string list;
    for (const auto& name : names) list += (list.empty() ? "" : ", ") + name;
    throw BadArguments(Say("sample expects the name of one sample program: %s", list));
  }
  const fs::path work = UserDataFolder() / "samples" / args[0];
  std::error_code ec;
  fs::create_directories(work, ec);
  if (ec) throw Failure(Say("%s cannot be made: %s", work, ec.message()));
  // A sample without demo inputs has no folder of them.
  const fs::path inputs = kit.data / "samples" / args[0];
  if (fs::exists(inputs, ec))
    fs::copy(inputs, work, fs::copy_options::recursive | fs::copy_options::skip_existing, ec);
  if (ec) throw Failure(Say("the demo inputs cannot be copied to %s: %s", work, ec.message()));
  StartIn(work, kit.samples / args[0]);
}

}  // namespace classroom
