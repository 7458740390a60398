// Sending the material: the same to every computer, and by the computer
// numbers typed beside the problems; every send goes into PathInst + the
// computer part + "\v0.dan", and the first failure ends the run.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "distribution/classroom_fixture.h"
#include "gfx/graph.h"
#include "toolkit/chooser/transitions.h"
#include "toolkit/design_space.h"
#include "toolkit/distribution/per_problem_send.h"
#include "toolkit/distribution/send_step.h"
#include "toolkit/state.h"

namespace {

using tiva::state;
namespace fs = std::filesystem;

// Adds nothing to the shared fixture; the name only groups these tests, which run once for each
// value in kColour.
class Sending : public kit_test::Classroom {};
INSTANTIATE_TEST_SUITE_P(Colour, Sending, ::testing::ValuesIn(kit_test::kColour));

TEST_P(Sending, SameToAllWritesEveryComputerInOrder) {
  state.NumProc = 12;
  state.z0[2] = state.z0[7] = 1;
  // Twelve computers are numbered 0 to 11, so the path left in PathFinder after the run is the one
  // for PC11.
  state.User_Kol = 12;
  tiva::SendSameToAll();
  EXPECT_EQ(state.NumProc, 12);
  for (int n = 0; n < 12; ++n) EXPECT_EQ(problems(PC(n)), (std::vector<int>{2, 7})) << PC(n);
  EXPECT_EQ(state.PathFinder, "PC11\\v0.dan");
  EXPECT_EQ(state.z0[2], 1) << "the marks stay";
}

TEST_P(Sending, TheFirstMissingDirectoryEndsTheRun) {
  fs::remove_all(dir() / "PC05");
  // Earlier material in a directory past the gap: had the run skipped computer 5 and gone on, this
  // text would be replaced.
  put("PC06/v0.dan", "old\r\n");
  state.NumProc = 12;
  state.z0[1] = 1;
  // Computers 0 to 7, so 6 and 7 are still due when the send fails at 5.
  state.User_Kol = 8;
  tiva::SendSameToAll();
  EXPECT_EQ(state.NumProc, 3);
  for (int n = 0; n < 5; ++n) EXPECT_TRUE(sent(PC(n))) << PC(n);
  EXPECT_EQ(get("PC06/v0.dan"), "old\r\n");
  EXPECT_FALSE(sent("PC07"));
  EXPECT_EQ(state.T, 5) << "stopped at computer 5";
}

// A classroom of no computers sends nothing and says why, in the message
// box, instead of coming back to the menu without a word.
TEST_P(Sending, NoComputersNoSendAndAMessage) {
  for (const int kol : {0, -3}) {
    state.NumProc = 12;
    state.User_Kol = static_cast<tiva::int16>(kol);
    // Taken before the send, so that the comparison below shows the message box leaves the screen
    // as it found it.
    const auto before = Snapshot();
    bool box = false;
    // Samples a pixel inside the box while the send waits for a key; by the time the call returns
    // the box is gone.
    keys.on_idle = [&] { box = graph::GetPixel(tiva::ScaleX(200), tiva::ScaleY(176)) == 12; };
    tiva::SendSameToAll();
    // The callback holds a reference to box, which ends with this pass of the loop.
    keys.on_idle = nullptr;
    EXPECT_TRUE(box) << "the message box while the message is read";
    EXPECT_EQ(Snapshot(), before);
    EXPECT_EQ(state.NumProc, 12);
    for (int n = 0; n < 12; ++n) EXPECT_FALSE(sent(PC(n)));
  }
}

TEST_P(Sending, TheStepWritesIntoTheComputersDirectory) {
  state.NumProc = 15;
  state.z0[4] = 1;
  EXPECT_TRUE(tiva::SendStep("03"));
  EXPECT_EQ(state.PathFinder, "PC03\\v0.dan");
  EXPECT_EQ(problems("PC03"), std::vector<int>{4});
  // No directory PC99 exists, so the step returns false and itself sets NumProc to 3, the value
  // the callers' tests see after a stopped run.
  EXPECT_FALSE(tiva::SendStep("99"));
  EXPECT_EQ(state.NumProc, 3);
}

// One set of typed entries and the exact directories that should hold material afterwards; a
// directory absent from sent must have none.
struct ByNumbers {
  const char* what;
  std::map<int, std::string> entries;            // problem -> the two characters typed
  std::map<std::string, std::vector<int>> sent;  // directory -> its problems
  std::vector<std::string> missing_dirs = {};    // directories made for the case
};

TEST_P(Sending, ByComputerNumbersEachGetsItsProblems) {
  const ByNumbers cases[] = {
      {"problems 1 and 5 to computer 3, problem 2 to computer 5",
       {{1, "03"}, {5, "03"}, {2, "05"}},
       {{"PC03", {1, 5}}, {"PC05", {2}}}},
      {"a blank and 3 name computer 3 in the directory of those two characters",
       {{4, " 3"}},
       {{"PC 3", {4}}},
       {"PC 3"}},
      {"3 and a blank, or a semicolon, name computer 0",
       {{1, "3 "}, {2, "1;"}},
       {{"PC1;", {1, 2}}},
       {"PC3 ", "PC1;"}},
      {"two entries for one computer: the higher problem's entry names the directory",
       {{2, "03"}, {6, " 3"}},
       {{"PC 3", {2, 6}}},
       {"PC 3"}},
      {"a computer beyond the classroom gets nothing",
       {{1, "12"}, {2, "99"}, {3, "11"}},
       {{"PC11", {3}}}},
      {"two blanks go nowhere", {{1, "  "}}, {}},
  };
  // The cases share one classroom: directories made for an earlier case stay, and creating "PC 3"
  // a second time does no harm.
  for (const ByNumbers& c : cases) {
    for (const auto& made : c.missing_dirs) fs::create_directory(dir() / made);
    // Two blanks mean no computer, so problems the case leaves out are sent nowhere.
    for (int k = 1; k <= 24; ++k) state.Number_PC[k] = "  ";
    for (const auto& [k, typed] : c.entries) state.Number_PC[k] = typed;
    state.z0.fill(0);
    state.NumProc = 15;
    tiva::SendByComputerNumbers();
    // Entries such as 99 are passed over, not treated as a failed send, which would leave 3 here.
    EXPECT_EQ(state.NumProc, 15) << c.what;
    std::map<std::string, std::vector<int>> found;
    // Looks through every directory, not just the expected ones, so material sent to a wrong place
    // shows up as an extra key.
    for (const auto& entry : fs::directory_iterator(dir())) {
      if (!entry.is_directory() || !fs::exists(entry.path() / "v0.dan")) continue;
      const std::string name = entry.path().filename().string();
      found[name] = problems(name);
      // Removed once read, or the next case would count this file as its own.
      fs::remove(entry.path() / "v0.dan");
    }
    EXPECT_EQ(found, c.sent) << c.what;
  }
}

TEST_P(Sending, ByComputerNumbersStopsAtTheFirstFailure) {
  fs::remove_all(dir() / "PC04");
  state.Number_PC[1] = "02";
  state.Number_PC[2] = "04";
  state.Number_PC[3] = "07";
  state.NumProc = 15;
  tiva::SendByComputerNumbers();
  EXPECT_EQ(state.NumProc, 3);
  EXPECT_TRUE(sent("PC02"));
  EXPECT_FALSE(sent("PC07"));
  // The marks are rebuilt for each computer: problem 1, marked for computer 2, is cleared again
  // before computer 4 gets problem 2.
  EXPECT_EQ(state.z0[2], 1) << "the marks of the computer where sending stopped";
  EXPECT_EQ(state.z0[1], 0);
}

}  // namespace
