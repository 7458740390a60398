#pragma once
// The files that the kit owns in a folder it laid out (the bank, the help
// and topic files, the example group), and the record of what it wrote in
// each. A later set-up refreshes a file that still holds what was written
// and leaves alone one that a person has changed since. The record is the
// hidden file ".tiva-classroom" of the folder, one "DIGEST NAME" a line.

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

#include "dos/text_encoding.h"

namespace classroom {

enum class LayOutOutcome {
  kLaidOut,    // it was not there
  kRefreshed,  // it held what the kit wrote before, and now holds the kit's own again
  kUpToDate,   // it holds the kit's own already
  kKept,       // it was changed by someone, or the kit did not write it: left as it is
};

class LaidOutFiles {
 public:
  // Reads the folder's record; a folder without one has none. A record
  // that cannot be read is a Failure.
  explicit LaidOutFiles(std::filesystem::path folder);

  // Lays out file `name` of the folder with `content`, by the rule above.
  LayOutOutcome LayOut(const std::string& name, std::string_view content);

  // Writes the record of what was laid out.
  void Save() const;

 private:
  std::filesystem::path folder_;
  std::map<std::string, std::string> digests_;  // name -> digest of what the kit wrote
};

// Whether the folder holds a record: a set-up laid it out before.
bool HoldsRecord(const std::filesystem::path& folder);

// The most a file of the kit holds: a bank's text, of at most 32767 lines
// of 255 characters that count.
inline constexpr std::size_t kKitFileMost = 32767 * 257;
// The most a configuration or settings file, or the set-up's record, holds:
// a few dozen lines.
inline constexpr std::size_t kSettingsFileMost = 64 * 1024;

// Reads a whole file of at most `most` bytes; a Failure naming it when it
// cannot be read, is larger or is no regular file.
std::string ReadWholeFile(const std::filesystem::path& file, std::size_t most = kKitFileMost);

// A configuration that a person edits and the set-up edits too: its text
// in code page 866, and the encoding it was saved in (a teacher's editor
// may save UTF-8), to be written back in.
struct EditedFile {
  std::string cp866;
  dos::TextEncoding encoding = dos::TextEncoding::kCp866;
};
// A Failure naming the file also for a UTF-8 letter that code page 866 lacks.
EditedFile ReadEditedFile(const std::filesystem::path& file);
void WriteEditedFile(const std::filesystem::path& file, const EditedFile& edited);

// Replaces a file whole or not at all; a Failure naming it otherwise.
void WriteWholeFile(const std::filesystem::path& file, std::string_view content);

}  // namespace classroom
