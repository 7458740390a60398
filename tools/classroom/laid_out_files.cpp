/*
 * Reads and replaces whole files, and decides for a file the kit lays out whether it may be
 * overwritten. The constructor loads the digests recorded in the folder, LayOut compares them with
 * what is on disk and updates them in memory, and Save writes them back. Without a Save after the
 * last LayOut, a later run could take a refreshed file for one that a person changed. The reading
 * and writing helpers turn a failure into a Failure that names the file.
 */
#include "laid_out_files.h"

#include <cstdint>
#include <cstdio>
#include <span>
#include <system_error>

#include "dos/bounded_file.h"
#include "dos/text_encoding.h"
#include "failure.h"
#include "replace_file.h"
#include "text_lines.h"

namespace classroom {
namespace fs = std::filesystem;
namespace {

constexpr const char* kRecordName = ".tiva-classroom";
constexpr const char* kRecordHeading =
    "# What tiva-classroom wrote here: it refreshes a file that still holds it,\n"
    "# and leaves alone a file that has been changed since.\n";

// FNV-1a: enough to tell a changed file from the one the kit wrote.
std::string Digest(std::string_view content) {
  std::uint64_t hash = 14695981039346656037ull;
  for (unsigned char c : content) hash = (hash ^ c) * 1099511628211ull;
  // Sixteen hex digits, padded with zeros, and the closing null; the reader of the record counts
  // on this fixed width.
  char text[17];
  std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(hash));
  return text;
}

}  // namespace

std::string ReadWholeFile(const fs::path& file, std::size_t most) {
  dos::BoundedRead read = dos::ReadAtMost(file, most);
  if (read.error == dos::kRefusedFile) throw Failure(file.string() + ": " + read.refusal);
  if (read.error != 0) throw Failure(Say("%s: cannot be read", file));
  return std::move(read.bytes);
}

EditedFile ReadEditedFile(const fs::path& file) {
  dos::DecodedText decoded = dos::DecodeEditedText(ReadWholeFile(file, kSettingsFileMost));
  if (decoded.foreign_line != 0)
    throw Failure(file.string() + ", " + dos::ForeignLetterReason(decoded));
  return {std::move(decoded.cp866), decoded.encoding};
}

void WriteEditedFile(const fs::path& file, const EditedFile& edited) {
  const std::string mark =
      edited.encoding == dos::TextEncoding::kUtf8WithMark ? "\xEF\xBB\xBF" : "";
  WriteWholeFile(file, mark + dos::EncodeEditedText(edited.cp866, edited.encoding));
}

void WriteWholeFile(const fs::path& file, std::string_view content) {
  const std::string failure =
      ReplaceFile(file, {reinterpret_cast<const unsigned char*>(content.data()), content.size()});
  if (!failure.empty()) throw Failure(Say("%s: cannot be written: %s", file, failure));
}

bool HoldsRecord(const fs::path& folder) {
  std::error_code ec;
  return fs::exists(folder / kRecordName, ec);
}

LaidOutFiles::LaidOutFiles(fs::path folder) : folder_(std::move(folder)) {
  const fs::path record = folder_ / kRecordName;
  std::error_code ec;
  if (!fs::exists(record, ec)) return;
  int number = 0;
  for (const std::string& line :
       bank::split_source_lines(ReadWholeFile(record, kSettingsFileMost))) {
    ++number;
    if (line.empty() || line.front() == '#') continue;
    const auto blank = line.find(' ');
    // The digest fills columns 0 to 15, the blank stands at 16 and the name starts at 17, so the
    // shortest valid line has 18 characters. Later blanks belong to the name.
    if (blank != 16 || line.size() < 18)
      throw Failure(
          Say("%s:%s: not a line of the set-up's record; remove the file to lay out "
              "the kit's files anew",
              record, std::to_string(number)));
    digests_[line.substr(17)] = line.substr(0, 16);
  }
}

LayOutOutcome LaidOutFiles::LayOut(const std::string& name, std::string_view content) {
  const fs::path file = folder_ / name;
  std::error_code ec;
  LayOutOutcome outcome = LayOutOutcome::kLaidOut;
  if (fs::exists(file, ec)) {
    const std::string present = ReadWholeFile(file);
    const auto recorded = digests_.find(name);
    // Tested before the record is consulted, so a file that already equals the kit's is entered in
    // the record even when it had no entry, and a later set-up may refresh it.
    if (present == content) {
      digests_[name] = Digest(content);
      return LayOutOutcome::kUpToDate;
    }
    // A file without an entry, or with bytes that no longer match its digest, is kept. An old
    // digest stays in the record, so the file is refreshed again once the recorded content is
    // back.
    if (recorded == digests_.end() || recorded->second != Digest(present))
      return LayOutOutcome::kKept;
    outcome = LayOutOutcome::kRefreshed;
  }
  fs::create_directories(file.parent_path(), ec);
  WriteWholeFile(file, content);
  digests_[name] = Digest(content);
  return outcome;
}

void LaidOutFiles::Save() const {
  std::string text = kRecordHeading;
  for (const auto& [name, digest] : digests_) text += digest + " " + name + "\n";
  WriteWholeFile(folder_ / kRecordName, text);
}

}  // namespace classroom
