#pragma once
// A text file written under a temporary name beside its target and put in
// the target's place only when it is complete. A student computer copying
// the material while it is being written gets the previous file whole, and
// a write that fails part-way leaves the previous file as it was: the
// program then stops with its input/output error report, and an exit hook
// removes the unfinished temporary file on the way out.

#include <string>
#include <string_view>

#include "dos/text_file.h"

namespace tiva {

class ReplacingTextFile {
 public:
  ReplacingTextFile() = default;
  ~ReplacingTextFile();
  ReplacingTextFile(const ReplacingTextFile&) = delete;
  ReplacingTextFile& operator=(const ReplacingTextFile&) = delete;

  // Creates the temporary file beside the DOS path `target`. Returns 0 or
  // the DOS error code; the target is not touched either way.
  int create(std::string_view target);
  dos::TextFile& file() { return file_; }
  // Closes the temporary file and renames it onto the target. Returns 0 or
  // the DOS error code; on failure the temporary file is removed and the
  // target is as it was.
  int commit();

  // The temporary name used for `target`: "~" before its last component.
  static std::string TemporaryName(std::string_view target);

 private:
  void discard();

  std::string target_;
  std::string temporary_;
  dos::TextFile file_;
  int exit_hook_ = -1;
};

}  // namespace tiva
