// A replacing file's bytes reach the disk in a few large writes, whatever
// block size the file system reports (a FUSE mount of a share reports
// 512 bytes, and writes of that size made a send onto it many times
// slower). The writes are counted by the kernel (/proc/self/io).

#include "dos/replacing_file.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "support/temp_dir.h"

namespace {

// The write calls this process has made so far.
long WriteCalls() {
  std::ifstream io("/proc/self/io");
  for (std::string key; io >> key;) {
    long value = 0;
    io >> value;
    if (key == "syscw:") return value;
  }
  return -1;
}

class ReplacingFileWrites : public kit_test::TempDir {};

TEST_F(ReplacingFileWrites, GoToTheDiskInBlocksOf64KbOrMore) {
  if (WriteCalls() < 0) GTEST_SKIP() << "no /proc/self/io to count the writes";
  const std::string piece(100, 'x');
  constexpr std::size_t kBytes = 2560 * 1000;
  const struct {
    const char* what;
    bool in_pieces;  // through the stream, 100 bytes at a time; else write() at once
    long most_calls;
  } cases[] = {
      {"100-byte pieces through the stream", true, kBytes / (64 * 1024) + 1},
      {"the whole at once", false, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    dos::ReplacingFile file;
    ASSERT_EQ(file.create(dir() / "v0.dan"), 0);
    const long before = WriteCalls();
    if (c.in_pieces) {
      for (std::size_t i = 0; i < kBytes / piece.size(); ++i)
        ASSERT_EQ(std::fwrite(piece.data(), 1, piece.size(), file.stream()), piece.size());
    } else {
      ASSERT_EQ(file.write(std::string(kBytes, 'x')), 0);
    }
    ASSERT_EQ(file.commit(), 0);
    EXPECT_LE(WriteCalls() - before, c.most_calls);
    EXPECT_EQ(get("v0.dan"), std::string(kBytes, 'x'));
  }
}

}  // namespace
