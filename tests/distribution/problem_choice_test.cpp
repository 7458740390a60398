// The choice of a problem for each student of a run, by level, from the
// random start that a fixed seed gives every draw.

#include "toolkit/distribution/problem_choice.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <string>
#include <vector>

#include "dos/random.h"
#include "toolkit/state.h"

namespace {

using tiva::state;

// Seeds of the generator and the start, 1 to 23, that a reseed with them
// draws.
struct Seed {
  const char* seed;
  int start;
};
constexpr Seed kStart1{"9", 1}, kStart2{"7", 2}, kStart3{"19", 3}, kStart5{"11", 5},
    kStart23{"4", 23};

struct Case {
  const char* what;
  Seed seed;
  std::vector<int> levels;    // of problems 1, 2, …; the rest keep level 0
  std::vector<int> students;  // the students' levels, served in order
  std::vector<int> problems;  // what each gets, 0 for none
};

// Levels 1, 1, 2, 2, 3, 3 and 4 for problems 7 to 24.
std::vector<int> Staircase() {
  std::vector<int> levels = {1, 1, 2, 2, 3, 3};
  levels.resize(24, 4);
  return levels;
}
// Every problem of level 4.
const std::vector<int> kAllFour(24, 4);

class ProblemChoice : public ::testing::TestWithParam<Case> {
 protected:
  void SetUp() override { tiva::ResetState(); }
  void TearDown() override { ::unsetenv("TIVA_SEED"); }
};

TEST_P(ProblemChoice, GivesEachStudentTheFirstFreeProblemOfTheLevel) {
  const Case& c = GetParam();
  ::setenv("TIVA_SEED", c.seed.seed, 1);
  dos::Randomize();
  ASSERT_EQ(dos::Random(23) + 1, c.seed.start) << "the seed's start";
  for (std::size_t k = 0; k < c.levels.size(); ++k)
    state.Level_Sloj[static_cast<long>(k) + 1] = static_cast<tiva::int16>(c.levels[k]);

  std::vector<int> given;
  for (const int level : c.students) {
    tiva::StartProblemSearch();
    ASSERT_EQ(state.Off_Smeh, c.seed.start);
    tiva::int16 L = static_cast<tiva::int16>(level);
    tiva::ChooseProblem(L);
    const int problem = state.z0[state.Off_Smeh] == 1 ? state.Off_Smeh : 0;
    given.push_back(problem);
    if (problem != 0) {
      EXPECT_EQ(state.Level2_Sloj[problem], 1);
      EXPECT_EQ(L, state.Level_Sloj[problem]) << "the level the problem was found at";
    }
    state.z0[state.Off_Smeh] = 0;
  }
  EXPECT_EQ(given, c.problems);
  int flagged = 0;
  for (int k = 1; k <= 24; ++k) flagged += state.Level2_Sloj[k];
  int taken = 0;
  for (const int p : given) taken += p != 0 ? 1 : 0;
  EXPECT_EQ(flagged, taken) << "only the problems given are flagged";
}

const Case kCases[] = {
    // Three students of level 1: problems 1 and 2 in an order that depends
    // on the start, the third gets a level-2 problem.
    {"from 1", kStart1, Staircase(), {1, 1, 1}, {1, 2, 3}},
    {"from 2 the second student wraps to 1", kStart2, Staircase(), {1, 1, 1}, {2, 1, 3}},
    {"from 3 the rise starts after 3", kStart3, Staircase(), {1, 1, 1}, {1, 2, 4}},
    {"from 5", kStart5, Staircase(), {1, 1, 1}, {1, 2, 3}},
    {"from 23: 23, then 24, then the first after the wrap",
     kStart23,
     kAllFour,
     {4, 4, 4},
     {23, 24, 1}},
    {"a level above every problem's rises to 5 and gives up", kStart3, Staircase(), {5}, {0}},
    {"level 6 or more without problems of its level gets none",
     kStart3,
     Staircase(),
     {6, 7},
     {0, 0}},
    {"level 6 takes a problem of level 6", kStart3, std::vector<int>(24, 6), {6}, {3}},
    {"the search rises two levels", kStart5, {1, 3, 3}, {1, 1, 1}, {1, 2, 3}},
    {"level 0 takes the problems without a level", kStart1, {1, 1}, {0, 0}, {3, 4}},
    {"when every problem is given out the rest get none", kStart5, kAllFour,
     std::vector<int>(25, 4),
     [] {
       std::vector<int> order;
       for (int k = 5; k <= 24; ++k) order.push_back(k);
       for (int k = 1; k <= 4; ++k) order.push_back(k);
       order.push_back(0);
       return order;
     }()},
};

INSTANTIATE_TEST_SUITE_P(Cases, ProblemChoice, ::testing::ValuesIn(kCases));

}  // namespace
