/*
 * Text written through file() gathers in text_, and commit() passes it to the replacement in a
 * single write. Each successful create() allows one commit(), which also drops the file.
 */
#include "toolkit/material/replacing_text_file.h"

#include <memory>

#include "dos/dos_path.h"
#include "dos/host_file.h"

namespace tiva {
namespace {

// A disk file's text kept in memory, for one write when it is complete.
class TextInMemory : public dos::TextDevice {
 public:
  explicit TextInMemory(std::string& text) : text_(text) {}
  bool fill(std::string&) override { return false; }
  void write(std::string_view bytes) override { text_.append(bytes); }
  bool is_disk() const override { return true; }

 private:
  std::string& text_;
};

}  // namespace

int ReplacingTextFile::create(std::string_view target) {
  // Dropped before text_ is cleared, because its device writes there. If create() then fails, no
  // file is open and file() must not be called.
  file_.reset();
  text_.clear();
  const auto resolved = dos::ResolvePath(target, dos::PathUse::kCreate);
  if (resolved.error != 0) return resolved.error;
  if (const int error = replacement_.create(resolved.host)) return dos::DosErrorOf(error);
  file_.emplace(target, std::make_unique<TextInMemory>(text_), true);
  return 0;
}

int ReplacingTextFile::commit() {
  // Closed before text_ is read, so that output the file may still hold is included.
  file_->close();
  file_.reset();
  int error = replacement_.write(text_);
  if (error == 0) error = replacement_.commit();
  return error == 0 ? 0 : dos::DosErrorOf(error);
}

}  // namespace tiva
