/*
 * Sends a text file's output into a temporary replacement that commit puts in the target's place;
 * create must have succeeded before commit, which uses file_ unchecked.
 */
#include "toolkit/material/replacing_text_file.h"

#include "dos/dos_path.h"
#include "dos/host_file.h"

namespace tiva {

int ReplacingTextFile::create(std::string_view target) {
  // A file left from an earlier create writes into replacement_'s stream, so it goes first.
  file_.reset();
  const auto resolved = dos::ResolvePath(target, dos::PathUse::kCreate);
  if (resolved.error != 0) return resolved.error;
  if (const int error = replacement_.create(resolved.host)) return dos::DosErrorOf(error);
  file_.emplace(target, dos::DiskDeviceOn(replacement_.stream(), target), true);
  return 0;
}

int ReplacingTextFile::commit() {
  file_->close();
  file_.reset();
  const int error = replacement_.commit();
  return error == 0 ? 0 : dos::DosErrorOf(error);
}

}  // namespace tiva
