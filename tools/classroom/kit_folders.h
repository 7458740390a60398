#pragma once
// Where the kit's own programs and data are, found from this program's own
// place: an installed kit has them under its prefix wherever that is
// (bin/, libexec/classroom-kit/ for the samples, share/classroom-kit/),
// and a build lays its data out beside its programs the same way, with the
// samples among the other programs.

#include <filesystem>

namespace classroom {

struct KitFolders {
  std::filesystem::path programs;  // tiva, tiva_m, tiva_usr
  std::filesystem::path samples;   // the sample programs
  std::filesystem::path data;      // bank/, classroom/ (the sources), samples/NAME/ (demo inputs)
};

KitFolders FindKitFolders();

// The user's data folder of the kit, $XDG_DATA_HOME/classroom-kit
// (~/.local/share/classroom-kit): the samples' working copies, the mount
// of the teacher's share. A Failure without a home folder.
std::filesystem::path UserDataFolder();

}  // namespace classroom
