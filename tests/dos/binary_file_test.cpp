/*
 * Writes raw bytes through an untyped file and reads them back, then checks failures in two forms:
 * try_reset returns an error code, while reset and block_read end the process with that code.
 */
#include "dos/binary_file.h"

#include <gtest/gtest.h>

#include "support/temp_dir.h"

namespace {

using BinaryFileTest = kit_test::TempDir;

TEST_F(BinaryFileTest, BlocksRoundTrip) {
  // These bytes include Ctrl-Z, CR and LF, which text handling would treat specially; here two
  // 5-byte writes must give the same 10 bytes back.
  const char record[5] = {'\x00', '\x1A', '\r', '\n', '\xff'};
  dos::BinaryFile out("quiz.bin");
  out.rewrite();
  out.block_write(record, sizeof record);
  out.block_write(record, sizeof record);
  out.close();
  dos::BinaryFile in("QUIZ.BIN");
  ASSERT_EQ(in.try_reset(), 0);
  char back[10] = {};
  in.block_read(back, sizeof back);
  EXPECT_EQ(std::string(back, 10), std::string(record, 5) + std::string(record, 5));
}

TEST_F(BinaryFileTest, AShortReadIsError100) {
  put("quiz.bin", "abc");
  dos::BinaryFile in("quiz.bin");
  in.reset();
  char back[4];
  EXPECT_EXIT(in.block_read(back, sizeof back), testing::ExitedWithCode(100),
              "Runtime error 100: disk read error: quiz\\.bin, read 3 of 4 bytes");
  dos::BinaryFile missing("none.bin");
  EXPECT_EQ(missing.try_reset(), 2);
  EXPECT_EXIT(missing.reset(), testing::ExitedWithCode(2), "file not found: none\\.bin");
}

}  // namespace
