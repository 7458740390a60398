#include "toolkit/material/replacing_text_file.h"

#include "core/runtime_error.h"
#include "dos/file_ops.h"

namespace tiva {

std::string ReplacingTextFile::TemporaryName(std::string_view target) {
  const std::size_t cut = target.find_last_of("\\/:");
  const std::size_t start = cut == std::string_view::npos ? 0 : cut + 1;
  return std::string(target.substr(0, start)) + "~" + std::string(target.substr(start));
}

ReplacingTextFile::~ReplacingTextFile() {
  discard();
}

int ReplacingTextFile::create(std::string_view target) {
  discard();
  target_ = target;
  temporary_ = TemporaryName(target);
  file_.assign(temporary_);
  if (const int error = file_.try_rewrite()) return error;
  const std::string temporary = temporary_;
  exit_hook_ = rtl::AddExitHook([temporary] { dos::EraseFile(temporary); });
  return 0;
}

int ReplacingTextFile::commit() {
  file_.close();
  const int error = dos::ReplaceFile(temporary_, target_);
  if (error != 0) {
    discard();
    return error;
  }
  rtl::RemoveExitHook(exit_hook_);
  exit_hook_ = -1;
  return 0;
}

void ReplacingTextFile::discard() {
  if (exit_hook_ < 0) return;
  file_.close();
  dos::EraseFile(temporary_);
  rtl::RemoveExitHook(exit_hook_);
  exit_hook_ = -1;
}

}  // namespace tiva
