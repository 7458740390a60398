#pragma once
// What the harnesses share. A reader that reads files of the current
// directory gets a scratch directory of its own for each input; a reader
// of several files gets them from one input, cut at a separator byte; and
// a program end on the way (Halt, a runtime error) ends that input's run
// as it would end the program, instead of ending the fuzzer.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace kit_fuzz {

// Parts of an input are separated by this byte (the ASCII group
// separator), which the kit's files have no use for.
inline constexpr char kPartSeparator = '\x1d';

std::string_view Text(const std::uint8_t* data, std::size_t size);

// The first `count` parts of `input`; the last takes the rest, separators
// and all, and parts the input does not reach are empty.
std::vector<std::string_view> Parts(std::string_view input, std::size_t count);

// While it lives, the current directory is an empty scratch directory of
// the harness (made once, emptied for each input), and the directory the
// fuzzer started in is current again afterwards, for its own files.
class ScratchDirectory {
 public:
  ScratchDirectory();
  ~ScratchDirectory();
  ScratchDirectory(const ScratchDirectory&) = delete;
  ScratchDirectory& operator=(const ScratchDirectory&) = delete;

  // Writes a file into the scratch directory.
  void write(const std::string& name, std::string_view bytes) const;

 private:
  int started_in_ = -1;
};

// Runs `read`; true when the program ended on the way (Halt or a runtime
// error), after the exit hooks registered meanwhile have run.
bool EndsProgram(const std::function<void()>& read);

}  // namespace kit_fuzz
