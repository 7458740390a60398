// The demo bank: every topic's source builds without a finding, every
// problem has all its sections, and the catalogue the build wrote points
// only at lines inside the text file, problem after problem.

#include <gtest/gtest.h>

#include <sstream>

#include "bank_reader.h"
#include "source_reader.h"
#include "test_files.h"
#include "text_lines.h"
#include "topic_checks.h"

namespace {

namespace fs = std::filesystem;

constexpr int kTopics = 9;

// The parameter is the topic number, so 3 stands for the source directory a3 and the built files
// a3.kat, a3.naz and a3.txt.
class DemoTopic : public testing::TestWithParam<int> {
 protected:
  std::string topic() const { return "a" + std::to_string(GetParam()); }
  fs::path built(const char* extension) const {
    return fs::path(KIT_BANK_DIR) / (topic() + extension);
  }
};

// Stricter than the build, which goes through with warnings: here a warning fails the test too.
TEST_P(DemoTopic, SourceBuildsWithoutAFinding) {
  bank::Findings findings;
  const bank::Topic source =
      bank::read_topic_source(fs::path(KIT_SOURCE_DIR) / "data/bank" / topic(), findings);
  bank::check_topic(source, findings);
  std::string all;
  for (const auto& f : findings.sorted()) all += bank::format_finding(f) + "\n";
  EXPECT_TRUE(all.empty()) << all;
  EXPECT_GE(source.problems.size(), 3u);
}

TEST_P(DemoTopic, CatalogueRangesLieInsideTheText) {
  const auto catalogue = bank::split_dos_lines(bank_test::read_file(built(".kat")));
  const auto names = bank::split_dos_lines(bank_test::read_file(built(".naz")));
  const long text_lines =
      static_cast<long>(bank::split_dos_lines(bank_test::read_file(built(".txt"))).size());
  ASSERT_EQ(catalogue.size(), 24u);
  long next = 1;  // the line the next problem must start on
  // The names tell how many problems there are; the catalogue has 24 lines in any case, and those
  // past the last name are not examined.
  for (std::size_t j = 0; j < names.size(); ++j) {
    std::istringstream line(catalogue[j]);
    std::array<long, 8> s{};
    for (long& number : s) ASSERT_TRUE(line >> number) << "catalogue line " << j + 1;
    EXPECT_EQ(s[0], next) << "problem " << j + 1;
    // A strict rise means that the first six sections have at least one line each. The seventh may
    // start and end on the same line, hence the weaker test after the loop.
    for (int k = 1; k < 7; ++k)
      EXPECT_GT(s[k], s[k - 1]) << "problem " << j + 1 << " section " << k;
    EXPECT_GE(s[7], s[6]) << "problem " << j + 1;
    EXPECT_LE(s[7], text_lines) << "problem " << j + 1;
    next = s[7] + 1;
  }
  // The last problem must end on the last line of the text, so no text is left that belongs to no
  // problem.
  EXPECT_EQ(next - 1, text_lines);
}

TEST_P(DemoTopic, EveryProblemHasEverySection) {
  bank::Findings findings;
  // The path has no extension, as one bank is three files. Reading the built bank back checks what
  // was written, where the first test looks at the source.
  const auto reading = bank::read_bank(fs::path(KIT_BANK_DIR) / topic(), findings);
  ASSERT_TRUE(reading);
  EXPECT_FALSE(findings.has_errors());
  for (const auto& problem : reading->topic.problems)
    for (const auto& section : problem.sections)
      EXPECT_FALSE(section.empty()) << bank::guillemets(problem.name.text);
}

// The end of Range is exclusive, hence the added one.
INSTANTIATE_TEST_SUITE_P(Topics, DemoTopic, testing::Range(1, kTopics + 1));

// Keeps a full catalogue among the demo data, with no unused entries at its end.
TEST(DemoBank, OneTopicHoldsAllTwentyFourProblems) {
  int full_topics = 0;
  for (int t = 1; t <= kTopics; ++t) {
    const auto names = bank::split_dos_lines(
        bank_test::read_file(fs::path(KIT_BANK_DIR) / ("a" + std::to_string(t) + ".naz")));
    if (names.size() == 24) ++full_topics;
  }
  EXPECT_GE(full_topics, 1);
}

}  // namespace
