// tiva-classroom student DIR --computer K --share MOUNTED_DIR: the working
// folder of the student viewer on student computer K. The teacher's share
// is mounted at MOUNTED_DIR and holds the computers' folders; drive F: (or
// --drive) becomes MOUNTED_DIR, and tiva_usr.cfg names the computer's
// folder there, "PATH=F:\PC05". Given as //TEACHER/SHARE, the share is
// mounted by the kit with smbnetfs, now and at each login (share_mount.h).
// Run again, it sets that PATH and keeps the rest of the file and the
// material fetched.

#include <cstdio>
#include <system_error>
#include <vector>

#include "commands.h"
#include "core/cp866.h"
#include "core/strings.h"
#include "dos/drive_settings.h"
#include "dos/settings_file.h"
#include "dos_text.h"
#include "failure.h"
#include "laid_out_files.h"
#include "machine_settings.h"
#include "report.h"
#include "set_up_folder.h"
#include "setting_lines.h"
#include "share_mount.h"
#include "text_lines.h"

namespace classroom {
namespace fs = std::filesystem;
namespace {

constexpr OptionSpec kOptions[] = {
    {"computer", true}, {"share", true}, {"drive", true}, {"system", false}, {"no-settings", false},
};

// The student viewer copies with a command line that takes a path of up to
// 63 characters without blanks.
constexpr std::size_t kPathLength = 63;

// The folder of computer `computer` in the share: a name that ends in its
// two-digit number after a prefix that does not end in a digit (PC05).
std::string ComputerFolder(const fs::path& share, int computer) {
  const std::string number = ComputerNumber(computer);
  std::vector<std::string> found;
  std::error_code ec;
  for (fs::directory_iterator it(share, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename();
    if (!it->is_directory(ec) || name.size() < 3 || !name.ends_with(number)) continue;
    const char before = name[name.size() - 3];
    if (before >= '0' && before <= '9') continue;
    found.push_back(name);
  }
  if (found.size() == 1) return found.front();
  if (found.empty()) {
    if (fs::is_directory(share / "CLASS", ec))
      throw BadArguments(
          Say("--share: %s has no folder for computer %s (PC%s); it holds CLASS: "
              "is the share --share %s?",
              share, number, number, share / "CLASS"));
    throw BadArguments(
        Say("--share: %s has no folder for computer %s (PC%s); is the teacher's "
            "share mounted there?",
            share, number, number));
  }
  throw BadArguments(Say("--share: %s has several folders for computer %s: %s, %s", share, number,
                         found[0], found[1]));
}

}  // namespace

int RunStudent(const Args& args) {
  const Arguments arguments(args, kOptions, 1);
  if (!arguments.has("computer"))
    throw BadArguments(tr("--computer is missing: the number of this student computer, from 0"));
  const int computer = *arguments.number("computer", 0, 99);
  const std::string share_given = arguments.required("share");
  const auto network = ParseNetworkShare(share_given);
  const char drive = DriveOption(arguments).value_or('F');
  const SettingsPlace place = SettingsPlaceOf(arguments);
  if (network && place != SettingsPlace::kUser)
    throw BadArguments(
        tr("--share //TEACHER/SHARE mounts the share for this user at each login: run the set-up "
           "as that user, without --system or --no-settings"));
  fs::path share;
  if (network) {
    // Mounted now, so that the computer's folder is found there.
    CheckedSettingsFiles(place);
    CheckLoginMount();
    WriteSmbnetfsSettings();
    share = ShareFolder(NetworkMountFolder(), *network);
    MountNetwork(NetworkMountFolder());
    if (!ShareAnswers(share, 20))
      throw Failure(
          Say("the teacher's share %s does not answer through smbnetfs (%s): is the "
              "teacher's computer on, and does it share %s?",
              share_given, share, network->share));
  } else {
    share = ExistingFolder(share_given, "share");
  }
  const std::string folder_name = ComputerFolder(share, computer);
  const std::string path = rtl::UpCaseLatin(std::string(1, drive) + ":\\" +
                                            ToCp866(folder_name, tr("the computer's folder")));
  if (path.size() > kPathLength || path.find(' ') != std::string::npos)
    throw BadArguments(Say("--share: the viewer cannot name %s (blanks, or longer than %s)",
                           folder_name, std::to_string(kPathLength)));
  const fs::path work = SetUpFolder(arguments.folder(), "tiva_usr.cfg", false);

  std::error_code ec;
  const fs::path config = work / "tiva_usr.cfg";
  const bool config_exists = fs::exists(config, ec);
  const EditedFile read = config_exists ? ReadEditedFile(config) : EditedFile{};
  std::vector<std::string> lines = bank::split_dos_lines(read.cp866);
  const auto settings = CheckedSettingsFiles(place);

  // Everything is checked: from here on the folder is laid out.
  Report report(Say("Student computer %s in %s:", ComputerNumber(computer), work));
  fs::create_directories(work, ec);
  if (ec) throw Failure(Say("%s cannot be made: %s", work, ec.message()));
  const auto old = SetSetting(lines, "PATH", path);
  if (old == path) {
    report.Add(tr("kept as it is"), "tiva_usr.cfg");
  } else {
    WriteEditedFile(config, {JoinLines(lines, "\r\n"), read.encoding});
    const std::string set = "PATH=" + rtl::to_utf8(path);
    report.Add(config_exists ? tr("set in tiva_usr.cfg") : tr("laid out"),
               !config_exists ? "tiva_usr.cfg"
               : old          ? Say("%s (was %s)", set, dos::Quoted(rtl::to_utf8(*old)))
                              : set);
  }
  if (!settings) {
    report.Add(tr("no settings written; the viewer needs"),
               dos::DriveVariable(drive) + "=" + share.string());
  } else {
    report.Add(tr("set"),
               SetInSettingsFile(settings->drives, std::string(1, drive), share.string()));
    report.Add(tr("set"), SetInSettingsFile(settings->classroom, "student", work.string()));
  }
  if (network) {
    report.Add(tr("set"), SetInSettingsFile(settings->classroom, "share", share_given));
    report.Add(tr("set"),
               SetInSettingsFile(settings->classroom, "mount", NetworkMountFolder().string()));
    report.Add(tr("mounted with smbnetfs"), Say("%s as %s", share_given, share));
    report.Add(tr("mounted again at each login by"), WriteLoginMount().string());
  }
  report.Print();
  if (settings)
    std::printf("%s\n", tr("The viewer starts there with: tiva-classroom start tiva_usr"));
  return 0;
}

}  // namespace classroom
