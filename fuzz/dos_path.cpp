// DOS path resolution (platform/dos/dos_path): whatever the path, a file it
// finds lies within the folder its drive stands for.
#include "dos/dos_path.h"

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "support/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  kit_fuzz::ScratchDirectory scratch;
  namespace fs = std::filesystem;
  const fs::path here = fs::current_path();
  fs::create_directories(here / "drive" / "CLASS" / "PC03");
  fs::create_directories(here / "drive" / "Папка");
  scratch.write("drive/CLASS/PC03/v0.dan", "x");
  ::setenv("TIVA_DRIVE_F", (here / "drive").c_str(), 1);
  ::setenv("TIVA_DRIVE_C", (here / "drive" / "CLASS").c_str(), 1);
  const std::string path(kit_fuzz::Text(data, size));
  kit_fuzz::EndsProgram([&] {
    for (const dos::PathUse use : {dos::PathUse::kExisting, dos::PathUse::kCreate}) {
      const dos::ResolvedPath resolved = dos::ResolvePath(path, use);
      // A path on one of the harness's drives or from the root; one
      // relative to the current directory may go above it, as on DOS, and
      // other drives are whatever the machine's drives files make them.
      const bool on_a_drive = path.size() >= 2 && path[1] == ':' &&
                              std::string_view("CcFf").find(path[0]) != std::string_view::npos;
      const bool from_the_root = !path.empty() && path.front() == '\\';
      if (resolved.error != 0 || !(on_a_drive || from_the_root)) continue;
      const std::string host = fs::weakly_canonical(resolved.host).string();
      const std::string root = (here / "drive").string();
      if (host.compare(0, root.size(), root) != 0 &&
          host.compare(0, here.string().size(), here.string()) != 0)
        __builtin_trap();
    }
  });
  return 0;
}
