#pragma once
// Untyped files read in blocks, for binary data such as a quiz file. A
// block read that gets fewer bytes than asked is runtime error 100.

#include <cstddef>
#include <cstdio>
#include <string>
#include <string_view>

namespace dos {

class BinaryFile {
 public:
  BinaryFile() = default;
  explicit BinaryFile(std::string_view dos_name) : name_(dos_name) {}
  ~BinaryFile();
  BinaryFile(const BinaryFile&) = delete;
  BinaryFile& operator=(const BinaryFile&) = delete;

  void assign(std::string_view dos_name) { name_ = dos_name; }
  int try_reset();  // 0 or the DOS error code
  void reset();     // stops the program on failure
  int try_rewrite();
  void rewrite();
  void close();

  void block_read(void* into, std::size_t bytes);  // all bytes or error 100
  void block_write(const void* from, std::size_t bytes);

 private:
  std::string name_;
  std::FILE* file_ = nullptr;
};

}  // namespace dos
