#pragma once
// A text file that takes the place of its target, by DOS path, only when it
// is complete (dos/replacing_file.h). Its lines are kept in memory until
// commit() writes them in one go: a student computer copying the file
// while it is being written gets the previous file whole, and a write
// that fails (a full disk, a read-only share) leaves the previous file as
// it was and is reported by commit(), the program going on.

#include <optional>
#include <string>
#include <string_view>

#include "dos/replacing_file.h"
#include "dos/text_file.h"

namespace tiva {

class ReplacingTextFile {
 public:
  // Creates the temporary file beside the DOS path `target`. Returns 0 or
  // the DOS error code (5 for a target that is read-only or a directory);
  // the target is not touched either way.
  int create(std::string_view target);
  dos::TextFile& file() { return *file_; }
  // Closes the file and puts it in the target's place. Returns 0 or the
  // DOS error code; on failure the target is as it was.
  int commit();

 private:
  dos::ReplacingFile replacement_;
  std::string text_;                   // what file_ wrote
  std::optional<dos::TextFile> file_;  // writes into text_
};

}  // namespace tiva
