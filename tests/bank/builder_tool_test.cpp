// The builder as a teacher runs it: the exact bytes of the four files it
// writes, and a failed build that leaves an earlier bank as it was.

#include <gtest/gtest.h>

#include "core/cp866.h"
#include "test_files.h"

namespace {

using namespace rtl::literals;
using bank_test::builder_path;
using bank_test::read_file;
using bank_test::run;
using bank_test::write_file;

TEST(BankBuilderTool, WritesCatalogueNamesAndTextInCodePage866WithCrLf) {
  const auto dir = bank_test::fresh_directory("tool_format");
  write_file(dir / "src/01.txt", bank_test::problem_source("Сумма"));
  std::string second = bank_test::problem_source("Ещё");
  second += "6\n";  // two lines of results
  write_file(dir / "src/02-ещё.txt", second);

  const auto result = run(builder_path() + " build src out/a4", dir);
  ASSERT_EQ(result.exit_code, 0) << result.output;

  std::string catalogue = "1 2 3 4 5 6 7 7\r\n8 9 10 11 12 13 14 15\r\n";
  for (int j = 3; j <= 24; ++j) catalogue += "16 16 16 16 16 16 16 15\r\n";
  EXPECT_EQ(read_file(dir / "out/a4.kat"), catalogue);
  EXPECT_EQ(read_file(dir / "out/a4.naz"), std::string("Сумма\r\nЕщё\r\n"_cp));
  const std::string text = read_file(dir / "out/a4.txt");
  EXPECT_TRUE(text.starts_with("Найти сумму чисел.\r\nСкладываем.\r\n"_cp));
  EXPECT_TRUE(text.ends_with("\r\n5\r\n6\r\n"));
  EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 15);
  // The suggested levels, 0 for the problems the topic lacks, and no line
  // end after the last, which the console would read as a level more.
  std::string levels = "2\r\n2";
  for (int j = 3; j <= 24; ++j) levels += "\r\n0";
  EXPECT_EQ(read_file(dir / "out/levels/a4.sl"), levels);
}

// Both sources are wrong in different ways, so the report must go on after the first bad file. The
// old files have known contents, which shows whether any of the three was touched.
TEST(BankBuilderTool, ReportsEveryErrorAndKeepsTheEarlierBank) {
  const auto dir = bank_test::fresh_directory("tool_errors");
  write_file(dir / "src/01.txt", "== Условие\n");
  write_file(dir / "src/02.txt", bank_test::problem_source(std::string(70, 'N')));
  for (const char* ext : {".kat", ".naz", ".txt"})
    write_file(dir / "out" / (std::string("a1") + ext), "old");

  const auto result = run(builder_path() + " build src out/a1", dir);
  EXPECT_EQ(result.exit_code, 1);
  EXPECT_NE(result.output.find("src/01.txt:1: error:"), std::string::npos) << result.output;
  EXPECT_NE(result.output.find("src/02.txt:1: error: the name is 70 characters"), std::string::npos)
      << result.output;
  EXPECT_NE(result.output.find("nothing written"), std::string::npos);
  for (const char* ext : {".kat", ".naz", ".txt"})
    EXPECT_EQ(read_file(dir / "out" / (std::string("a1") + ext)), "old");
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir / "out"),
                          std::filesystem::directory_iterator()),
            3);  // no temporary files left behind
}

TEST(BankBuilderTool, ExplainsItsCommandLine) {
  const auto result = run(builder_path() + " compile x");
  EXPECT_EQ(result.exit_code, 2);
  EXPECT_NE(result.output.find("usage: bank_builder build SOURCE_DIR BANK"), std::string::npos);
}

}  // namespace
