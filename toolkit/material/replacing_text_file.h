#pragma once
// A text file that takes the place of its target, by DOS path, only when it
// is complete (dos/replacing_file.h). A student computer copying the
// material while it is being written gets the previous file whole, and a
// write that fails part-way leaves the previous file as it was: the
// program then stops with its input/output error report, naming the
// target, and the unfinished temporary file is removed on the way out.

#include <optional>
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
  std::optional<dos::TextFile> file_;  // writes into replacement_'s stream
};

}  // namespace tiva
