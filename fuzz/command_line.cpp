// tiva_command's arguments (tools/command): the input's parts, cut at the
// separator byte, are the command line; drive F: is a folder of the
// harness with a file to copy.
#include "command_line.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "copy_file.h"
#include "support/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  kit_fuzz::ScratchDirectory scratch;
  const std::filesystem::path here = std::filesystem::current_path();
  std::filesystem::create_directories(here / "share");
  scratch.write("share/v0.dan", "material\r\n");
  ::setenv("TIVA_DRIVE_F", (here / "share").c_str(), 1);
  std::vector<std::string> args;
  const std::string_view input = kit_fuzz::Text(data, size);
  for (std::size_t from = 0; from <= input.size() && args.size() < 8;) {
    const std::size_t cut = std::min(input.find(kit_fuzz::kPartSeparator, from), input.size());
    args.emplace_back(input.substr(from, cut - from));
    from = cut + 1;
  }
  kit_fuzz::EndsProgram([&] {
    // The exit code is the copy's DOS error, or 0 for a copy.
    switch (command::RunCommandLine(args)) {
      case command::kCopied:
      case command::kFailed:
      case command::kFileNotFound:
      case command::kPathNotFound:
      case command::kAccessDenied:
      case command::kNoDrive:
      case command::kWriteFault:
      case command::kReadFault:
      case command::kNoAnswer:
        break;
      default:
        __builtin_trap();
    }
  });
  return 0;
}
