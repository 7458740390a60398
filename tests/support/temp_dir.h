#pragma once
// A fresh temporary directory that a test works in: it is the current
// directory while the test runs and is removed afterwards. A fixture of
// its own (`Fixture`) can have one too, as TempDirOf<Fixture>.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <string_view>

namespace kit_test {

template <class Fixture = ::testing::Test>
class TempDirOf : public Fixture {
 protected:
  void SetUp() override {
    Fixture::SetUp();
    std::string pattern = (std::filesystem::temp_directory_path() / "kit-test-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
    old_ = std::filesystem::current_path();
    std::filesystem::current_path(dir_);
  }
  void TearDown() override {
    std::filesystem::current_path(old_);
    std::filesystem::remove_all(dir_);
    Fixture::TearDown();
  }

  const std::filesystem::path& dir() const { return dir_; }

  // Writes `bytes` to the host file `path` (relative to the directory),
  // creating its folders.
  void put(const std::filesystem::path& path, std::string_view bytes) {
    const auto full = dir_ / path;
    std::filesystem::create_directories(full.parent_path());
    std::ofstream(full, std::ios::binary).write(bytes.data(), bytes.size());
  }
  std::string get(const std::filesystem::path& path) const {
    std::ifstream in(dir_ / path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

 private:
  std::filesystem::path dir_;
  std::filesystem::path old_;
};

class TempDir : public TempDirOf<> {};

}  // namespace kit_test
