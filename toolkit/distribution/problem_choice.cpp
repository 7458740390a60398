#include "toolkit/distribution/problem_choice.h"

#include <cstdint>

#include "dos/random.h"

namespace tiva {
namespace {

constexpr int kProblems = 24;
constexpr int kHighestLevel = 5;

// A problem from 1 to 23, drawn right after a reseed.
int RandomStart() {
  dos::Randomize();
  return dos::Random(23) + 1;
}

}  // namespace

void StartProblemSearch() {
  state.Off_Smeh = static_cast<word>(RandomStart());
  state.O = static_cast<int16>(state.Off_Smeh);
  state.tt3 = 1;
  state.Quqa = false;
}

void ChooseProblem(int16& L) {
  int16& O = state.O;
  int16& tt3 = state.tt3;
  do {
    if (state.Level_Sloj[O] == L && state.Level2_Sloj[O] == 0) {
      state.Off_Smeh = static_cast<word>(O);
      state.Level2_Sloj[O] = 1;
      state.z0[O] = 1;
      state.Quqa = true;
      if (O == kProblems) {
        O = 0;
        tt3 = 0;
      }
    }
    state.TT2 = tt3;
    if (O == kProblems && !state.Quqa) {
      O = 0;
      tt3 = 0;
      // The tests since the last wrap covered every problem: one level up.
      if (state.TT2 == kProblems) {
        // A level at the top of its 16 bits stays there rather than
        // wrapping round to the lowest; it is past level 5 either way.
        if (L < INT16_MAX) ++L;
        tt3 = 0;
        O = static_cast<int16>(RandomStart());
        if (L > kHighestLevel) state.Quqa = true;
      }
    }
    ++O;
    ++tt3;
  } while (!state.Quqa);
}

}  // namespace tiva
