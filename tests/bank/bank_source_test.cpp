// Turning a bank back into its source: exact for every bank the builder
// could have written, and for any other bank a report of each place that
// would change, with nothing written unless asked for.

#include <gtest/gtest.h>

#include "test_files.h"

namespace {

namespace fs = std::filesystem;
using bank_test::builder_path;
using bank_test::read_file;
using bank_test::run;
using bank_test::write_file;

// The three files that make up one bank; both round-trip checks compare them byte by byte.
const char* const kExtensions[] = {".kat", ".naz", ".txt"};

// Builds a .kat of 24 lines with the given first line. In "1 2 3 4 5 6 7 7" the first seven
// numbers are the lines of the text where the seven sections start, and the eighth is the
// problem's last line. The other 23 lines start at 8 and end at 7, so those problems hold no text
// and claim none of the seven lines of kText.
std::string catalogue(const std::string& first_line) {
  std::string out = first_line + "\r\n";
  for (int j = 2; j <= 24; ++j) out += "8 8 8 8 8 8 8 7\r\n";
  return out;
}

// One line for each of the seven sections, so a section that lands under the wrong heading shows
// at once.
const std::string kText = "s1\r\ns2\r\ns3\r\ns4\r\ns5\r\ns6\r\ns7\r\n";

struct BankCase {
  std::string name;
  std::string kat, naz, txt;
  // An empty value also picks the branch of the test that builds the bank again and compares
  // bytes.
  std::string report;  // part of what the reverse reports; empty when exact
};

std::vector<BankCase> bank_cases() {
  // 25 names are one more than the 24 lines of the catalogue.
  std::string many_names;
  for (int i = 0; i < 25; ++i) many_names += "n\r\n";
  return {
      {"exact", catalogue("1 2 3 4 5 6 7 7"), "Sum\r\n", kText, ""},
      {"catalogue spacing", catalogue("1  2 3 4 5 6 7 7"), "Sum\r\n", kText,
       "a1.kat:1: error: rebuilt, this line would read «1 2 3 4 5 6 7 7»"},
      {"line ends", catalogue("1 2 3 4 5 6 7 7"), "Sum\n", kText,
       "a1.naz: error: the rebuilt file ends every line with CR LF"},
      {"end of file mark", catalogue("1 2 3 4 5 6 7 7"), "Sum\r\n", kText + "\x1A",
       "a1.txt: error: the rebuilt file ends every line with CR LF"},
      {"lines of no problem", catalogue("1 2 3 4 5 6 7 7"), "Sum\r\n", kText + "x\r\ny\r\n",
       "a1.txt:8: error: lines 8 to 9 belong to no problem"},
      {"numbers past the text", catalogue("1 2 3 4 5 6 7 9"), "Sum\r\n", kText,
       "a1.kat:1: error: the problem runs past the end"},
      {"numbers running back", catalogue("1 3 2 4 5 6 7 7"), "Sum\r\n", kText,
       "a1.kat:1: error: number 3 (2) is below number 2 (3)"},
      {"not a number", catalogue("1 2 x 4 5 6 7 7"), "Sum\r\n", kText,
       "a1.kat:1: error: «x» is not a number"},
      {"too few numbers", catalogue("1 2 3"), "Sum\r\n", kText, "the line holds 3 numbers"},
      {"too many names", catalogue("1 2 3 4 5 6 7 7"), many_names, kText, "has 25 names"},
      {"tab in the text", catalogue("1 2 3 4 5 6 7 7"), "Sum\r\n", "s\t1\r\n" + kText.substr(4),
       "a1.txt:1: error: column 2: a tab"},
  };
}

class BankToSource : public testing::TestWithParam<BankCase> {};

TEST_P(BankToSource, IsExactOrTellsEveryChange) {
  const BankCase& c = GetParam();
  const auto dir = bank_test::fresh_directory("reverse");
  write_file(dir / "a1.kat", c.kat);
  write_file(dir / "a1.naz", c.naz);
  write_file(dir / "a1.txt", c.txt);

  const auto result = run(builder_path() + " source a1 src", dir);
  if (c.report.empty()) {
    // The build on the next line reads src, so a failed reverse ends the test here.
    ASSERT_EQ(result.exit_code, 0) << result.output;
    ASSERT_EQ(run(builder_path() + " build src again/a1", dir).exit_code, 0);
    for (const char* ext : kExtensions)
      EXPECT_EQ(read_file(dir / "again" / (std::string("a1") + ext)),
                read_file(dir / (std::string("a1") + ext)));
    return;
  }
  EXPECT_EQ(result.exit_code, 1);
  EXPECT_NE(result.output.find(c.report), std::string::npos) << result.output;
  // A refused bank must not leave even an empty source directory behind.
  EXPECT_FALSE(fs::exists(dir / "src"));
}

INSTANTIATE_TEST_SUITE_P(Banks, BankToSource, testing::ValuesIn(bank_cases()),
                         [](const testing::TestParamInfo<BankCase>& info) {
                           // GoogleTest takes only letters, digits and underscores here, so "line
                           // ends" becomes "line_ends". Case names must stay distinct after this
                           // change.
                           std::string name;
                           for (char c : info.param.name) name += std::isalnum(c) ? c : '_';
                           return name;
                         });

TEST(BankToSourceTool, FindsFilesInAnyCaseAndForcesAnInexactBankThrough) {
  const auto dir = bank_test::fresh_directory("reverse_force");
  write_file(dir / "A1.KAT", catalogue("1  2 3 4 5 6 7 7"));
  write_file(dir / "A1.Naz", "Sum\r\n");
  write_file(dir / "a1.TXT", kText);

  const auto forced = run(builder_path() + " source a1 src --force", dir);
  EXPECT_EQ(forced.exit_code, 0) << forced.output;
  // The force option lets the run succeed but does not silence the report, which names the file as
  // it is spelled on disk.
  EXPECT_NE(forced.output.find("A1.KAT:1: error: rebuilt"), std::string::npos) << forced.output;
  EXPECT_EQ(read_file(dir / "src/01.txt"),
            "Sum\n== Условие\ns1\n== Метод решения\ns2\n== Алгоритм\ns3\n== Бейсик программа\ns4\n"
            "== Паскаль программа\ns5\n== Исходные данные\ns6\n== Результат выполнения\ns7\n");

  // The source directory is still there from the first run, and the force option does not permit
  // writing into it.
  const auto again = run(builder_path() + " source a1 src --force", dir);
  EXPECT_EQ(again.exit_code, 1);
  EXPECT_NE(again.output.find("exists and is not empty"), std::string::npos);
}

TEST(BankToSourceTool, NamesAMissingFile) {
  const auto dir = bank_test::fresh_directory("reverse_missing");
  write_file(dir / "a1.kat", catalogue("1 2 3 4 5 6 7 7"));
  write_file(dir / "a1.txt", kText);
  const auto result = run(builder_path() + " source a1 src", dir);
  EXPECT_EQ(result.exit_code, 1);
  EXPECT_NE(result.output.find("a1.naz: error: cannot read the file"), std::string::npos)
      << result.output;
}

// Source -> bank (the build) -> source -> bank gives the same bytes, the
// levels file too, for every topic of the demo bank.
class DemoRoundTrip : public testing::TestWithParam<int> {};

// The second build sees only src in a fresh directory, so whatever the source fails to carry,
// levels included, shows up as a difference.
TEST_P(DemoRoundTrip, RebuildsTheSameBytes) {
  const std::string topic = "a" + std::to_string(GetParam());
  const fs::path built = fs::path(KIT_BANK_DIR) / topic;
  const auto dir = bank_test::fresh_directory("round_trip_" + topic);
  const auto back = run(builder_path() + " source " + built.string() + " src", dir);
  ASSERT_EQ(back.exit_code, 0) << back.output;
  const auto rebuilt = run(builder_path() + " build src " + topic, dir);
  ASSERT_EQ(rebuilt.exit_code, 0) << rebuilt.output;
  for (const char* ext : kExtensions)
    EXPECT_EQ(read_file(dir / (topic + ext)), read_file(fs::path(built).concat(ext))) << ext;
  const fs::path levels = fs::path("levels") / (topic + ".sl");
  EXPECT_EQ(read_file(dir / levels), read_file(fs::path(KIT_BANK_DIR) / levels));
}

// The upper bound of Range is excluded, so the topics run from a1 to a9.
INSTANTIATE_TEST_SUITE_P(Topics, DemoRoundTrip, testing::Range(1, 10));

}  // namespace
