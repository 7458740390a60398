#include "support/fuzz_support.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "core/runtime_error.h"

namespace kit_fuzz {
namespace {

namespace fs = std::filesystem;

// The scratch directories' parent, made at the first input and removed
// with everything in it when the fuzzer ends normally.
class ScratchRoot {
 public:
  ScratchRoot() {
    std::string name = (fs::temp_directory_path() / "kit-fuzz-XXXXXX").string();
    if (::mkdtemp(name.data()) == nullptr) std::abort();
    path_ = name;
  }
  ~ScratchRoot() {
    std::error_code ignored;
    fs::remove_all(path_, ignored);
  }
  ScratchRoot(const ScratchRoot&) = delete;
  ScratchRoot& operator=(const ScratchRoot&) = delete;
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

const fs::path& ScratchRootPath() {
  static const ScratchRoot root;
  return root.path();
}

// Programs that read keys must never meet the terminal the fuzzer was
// started on: standard input is empty.
void DetachStandardInput() {
  static const bool detached = [] {
    const int empty = ::open("/dev/null", O_RDONLY);
    if (empty >= 0) ::dup2(empty, STDIN_FILENO);
    if (empty > STDIN_FILENO) ::close(empty);
    return true;
  }();
  (void)detached;
}

struct ProgramEnded {};

}  // namespace

std::string_view Text(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

std::vector<std::string_view> Parts(std::string_view input, std::size_t count) {
  std::vector<std::string_view> parts;
  while (parts.size() + 1 < count) {
    const std::size_t end = input.find(kPartSeparator);
    if (end == std::string_view::npos) break;
    parts.push_back(input.substr(0, end));
    input.remove_prefix(end + 1);
  }
  parts.push_back(input);
  parts.resize(count);
  return parts;
}

ScratchDirectory::ScratchDirectory() {
  DetachStandardInput();
  started_in_ = ::open(".", O_RDONLY | O_DIRECTORY);
  const fs::path& root = ScratchRootPath();
  for (const auto& entry : fs::directory_iterator(root)) fs::remove_all(entry.path());
  fs::current_path(root);
}

ScratchDirectory::~ScratchDirectory() {
  if (started_in_ >= 0) {
    if (::fchdir(started_in_) != 0) std::abort();
    ::close(started_in_);
  }
}

void ScratchDirectory::write(const std::string& name, std::string_view bytes) const {
  std::ofstream(name, std::ios::binary)
      .write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

bool EndsProgram(const std::function<void()>& read) {
  DetachStandardInput();
  // The program's exit hooks run last registered first, so this one runs
  // after every hook that the reading registered.
  const int hook = rtl::AddExitHook([] { throw ProgramEnded{}; });
  try {
    read();
  } catch (const ProgramEnded&) {
    return true;
  }
  rtl::RemoveExitHook(hook);
  return false;
}

}  // namespace kit_fuzz
