#pragma once
// A file that takes the place of another only when it is whole. Its bytes
// go to a new file beside the target, under a unique temporary name (for
// v0.dan "~v0.dan." and six random letters) created exclusively: an existing
// name is never reused and a link is never followed, so whatever others
// have put in the directory (a link, a directory, a file left by a killed
// run) is never written through and never stands in the way. The finished
// file is then renamed onto the target in one step: a reader sees the old
// file or the new one, a link at the target's name is replaced, not
// followed, and a target that may not be written (read-only, or not the
// writer's to change) stays as it is and refuses the write. A replaced
// file keeps its permissions; a new one gets the usual ones. The bytes go
// out in blocks of at least 64 KB, whatever block size the file system
// reports (a FUSE mount of a share reports 512 bytes).
//
// A writer that must not be led elsewhere by links that others made names
// a directory it trusts: the directories from there to the target are
// then opened one by one, and a symbolic link among them is followed only
// when the link and the directory it leads to belong to this program's
// user or to root, as web servers follow links only when the owners match.
//
// An unfinished file is removed when the writer is dropped, and by an exit
// hook when the program stops on its way (a runtime error, a stop signal),
// even when a stop signal ends it while it waits for a read.

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace dos {

class ReplacingFile {
 public:
  ReplacingFile() = default;
  ~ReplacingFile();
  ReplacingFile(const ReplacingFile&) = delete;
  ReplacingFile& operator=(const ReplacingFile&) = delete;

  // Creates the temporary file beside the host path `target`. Returns 0 or
  // the host's error number: EACCES for a target that may not be written,
  // EISDIR for a directory there. The target is not touched either way.
  // With `trusted`, a directory that `target` lies below, a link between
  // the two that others made refuses with EACCES.
  int create(const std::filesystem::path& target, const std::filesystem::path& trusted = {});
  // Where the bytes go until commit().
  std::FILE* stream() const { return stream_; }
  // Writes `bytes` after what the stream holds. Returns 0 or the host's
  // error number.
  int write(std::string_view bytes);
  // Puts the whole file in the target's place. Returns 0 or the host's
  // error number; on failure the temporary file is gone and the target is
  // as it was.
  int commit();

 private:
  void discard();

  int dir_fd_ = -1;        // the target's directory, held for the whole write
  std::string name_;       // the target's name in it
  std::string temporary_;  // the temporary file's name in it
  std::FILE* stream_ = nullptr;
  std::unique_ptr<char[]> buffer_;  // the stream's
  int exit_hook_ = -1;
  int unfinished_slot_ = -1;  // where a stop in a hurry finds the temporary file
};

}  // namespace dos
