// best_site through its binary: z1input.dat in, the chosen point on the
// screen and in z1output.dat.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/run_program.h"
#include "support/scratch_dir.h"

namespace {

using kit_test::RunKitProgram;
using kit_test::ScratchDir;

// Every line gets CR LF, the last one included, so an empty string in the list stands for a blank
// line. Cases that need LF or a file with no final line end spell out their bytes instead.
std::string DosText(std::initializer_list<std::string> lines) {
  std::string text;
  for (const auto& line : lines) text += line + "\r\n";
  return text;
}

struct Case {
  const char* what;
  std::string input_dat;
  std::string chosen;  // "x y"
};

// The cost of a point is the sum of weight times distance to the others. For three in a row the
// costs are 30, 20 and 30, so 10 0 wins. In the case of sums that round apart, the first and third
// points both cost 3 + √26 + √29, but the terms are added in a different order, so a plain
// comparison of the sums could prefer the later point.
TEST(BestSite, ChoosesThePointOfLeastWeightedDistanceSum) {
  // With 3 counted points and 27 fillers the file has 30 point lines, and the malformed line is
  // the 31st. Reading it as a point would end the run with an error instead of an answer.
  std::string many_lines = DosText({"3", "0 0 1", "10 0 1", "20 0 1"});
  for (int i = 4; i <= 30; ++i) many_lines += "5 5 1\r\n";
  many_lines += "not a point\r\n";
  const Case cases[] = {
      {"three in a row", DosText({"3", "0 0 1", "10 0 1", "20 0 1"}), "10 0"},
      {"a heavy neighbour", DosText({"2", "0 0 5", "3 4 1"}), "0 0"},
      {"equal costs keep the earlier point", DosText({"2", "0 0 1", "10 0 1"}), "0 0"},
      {"equal costs whose sums round apart", DosText({"4", "0 -3 3", "-2 2 1", "-1 -3 3", "1 2 1"}),
       "0 -3"},
      {"a single point", DosText({"1", "7 -4 9"}), "7 -4"},
      {"costs far above 10000", DosText({"2", "0 0 50", "1000 0 60"}), "1000 0"},
      {"coordinates whose squares pass 32 bits",
       DosText({"3", "-30000 0 1", "30000 0 1", "30000 10 1"}), "30000 0"},
      {"only the first N points count", DosText({"2", "0 0 1", "10 0 1", "5 0 100"}), "0 0"},
      {"lines after the 30th point are not read", many_lines, "10 0"},
      {"blank lines and text after w",
       DosText({"3 points", "", "0 0 1 first", "10 0 1", "", "20 0 1", ""}), "10 0"},
      {"LF line ends and no line end at the end", "3\n0 0 1\n10 0 1\n20 0 1", "10 0"},
  };
  for (const auto& c : cases) {
    ScratchDir dir;
    dir.write("z1input.dat", c.input_dat);
    const auto run = RunKitProgram("best_site", dir.path(), "");
    EXPECT_EQ(run.exit_code, 0) << c.what << ": " << run.err;
    // The same answer ends with LF on the screen and with CR LF in the file.
    EXPECT_EQ(run.out, c.chosen + "\n") << c.what;
    EXPECT_EQ(dir.read("z1output.dat"), c.chosen + "\r\n") << c.what;
  }
}

struct Failure {
  const char* what;
  std::string input_dat;  // empty: no z1input.dat at all
  int exit_code;
  std::string report;
};

// N is checked against 1 to 30 and then against the points found: in the last case the blank lines
// do not count as points, so N = 4 meets only 3.
TEST(BestSite, StopsOnABadInputFileAndLeavesTheOutputAlone) {
  const Failure cases[] = {
      {"no z1input.dat", "", 2, "Runtime error 2: file not found: z1input.dat\n"},
      {"a letter for a number", DosText({"2", "0 0 1", "1 x 1"}), 106,
       "Runtime error 106: invalid numeric format: z1input.dat, line 3: \"x\" is not a whole "
       "number\n"},
      {"a coordinate beyond 16 bits", DosText({"1", "40000 0 1"}), 201,
       "Runtime error 201: range check error: z1input.dat, line 2: 40000 is outside "
       "-32768..32767\n"},
      {"N of 0", DosText({"0", "1 1 1"}), 201,
       "Runtime error 201: range check error: z1input.dat, N = 0, 1 to 30 expected\n"},
      {"N of 31", DosText({"31", "1 1 1"}), 201,
       "Runtime error 201: range check error: z1input.dat, N = 31, 1 to 30 expected\n"},
      {"N above the points read", DosText({"4", "0 0 1", "10 0 1", "20 0 1", "", "  "}), 100,
       "Runtime error 100: disk read error: z1input.dat, N = 4, but the file holds 3 points\n"},
  };
  for (const auto& c : cases) {
    ScratchDir dir;
    if (!c.input_dat.empty()) dir.write("z1input.dat", c.input_dat);
    // An answer already in place lets the last check of the loop show that a failing run neither
    // empties nor rewrites the output.
    dir.write("z1output.dat", "old answer\r\n");
    const auto run = RunKitProgram("best_site", dir.path(), "");
    EXPECT_EQ(run.exit_code, c.exit_code) << c.what;
    EXPECT_EQ(run.err, c.report) << c.what;
    EXPECT_EQ(run.out, "") << c.what;
    EXPECT_EQ(dir.read("z1output.dat"), "old answer\r\n") << c.what;
  }
}

TEST(BestSite, ShowsTheAnswerBeforeFailingToCreateTheOutput) {
  ScratchDir dir;
  dir.write("z1input.dat", DosText({"1", "3 4 1"}));
  // A directory under the output's name makes creating the file fail whatever the user's
  // permissions are, while the input stays good.
  std::filesystem::create_directory(dir.path() / "z1output.dat");
  const auto run = RunKitProgram("best_site", dir.path(), "");
  EXPECT_EQ(run.exit_code, 5);
  // The answer must still reach the screen although the exit code reports the failure.
  EXPECT_EQ(run.out, "3 4\n");
  EXPECT_EQ(run.err, "Runtime error 5: file access denied: z1output.dat\n");
}

}  // namespace
