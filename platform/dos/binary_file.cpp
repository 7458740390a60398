/*
 * Wraps one stdio stream at a time: opening for reading or writing first closes the stream held
 * before, then opens whatever name is set, so a name given by assign counts from the next open.
 */
#include "dos/binary_file.h"

#include "core/translated.h"
#include "dos/host_file.h"
#include "dos/io_error.h"

namespace dos {

// Ignores the result of fclose; a caller that must learn of a failed last write calls close()
// first.
BinaryFile::~BinaryFile() {
  if (file_ != nullptr) std::fclose(file_);
}

int BinaryFile::try_reset() {
  close();
  const OpenedFile opened = OpenHostFile(name_, OpenMode::kRead);
  file_ = opened.file;
  return opened.error;
}

int BinaryFile::try_rewrite() {
  close();
  const OpenedFile opened = OpenHostFile(name_, OpenMode::kCreate);
  file_ = opened.file;
  return opened.error;
}

void BinaryFile::reset() {
  if (const int error = try_reset()) IoError(error, name_);
}

void BinaryFile::rewrite() {
  if (const int error = try_rewrite()) IoError(error, name_);
}

void BinaryFile::close() {
  if (file_ == nullptr) return;
  // fclose writes out what stdio still buffers, so a full disk may show only here. The pointer is
  // cleared before the error is raised, so that nothing closes the stream twice.
  const bool failed = std::fclose(file_) != 0;
  file_ = nullptr;
  if (failed) IoError(101, name_);
}

void BinaryFile::block_read(void* into, std::size_t bytes) {
  if (file_ == nullptr) IoError(103, name_);
  const std::size_t got = std::fread(into, 1, bytes, file_);
  if (got != bytes)
    IoError(100, name_,
            rtl::Fill(rtl::tr_n("read %s of %s byte", "read %s of %s bytes", bytes),
                      std::to_string(got), std::to_string(bytes)));
}

void BinaryFile::block_write(const void* from, std::size_t bytes) {
  if (file_ == nullptr) IoError(103, name_);
  if (std::fwrite(from, 1, bytes, file_) != bytes) IoError(101, name_);
}

}  // namespace dos
