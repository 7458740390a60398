#pragma once
// The individual assignment's choice of a problem for one student. The
// problems carry levels (Level_Sloj) and a flag for being given out in
// this run (Level2_Sloj). A student gets the first free problem of the
// student's level, testing the problems in cyclic order from a random
// start (problem 24 is followed by problem 1); a level is given up only
// after the tests since the last pass over problem 24 have covered all 24
// problems, and the search goes on one level higher from a new random
// start. Past level 5 it gives up and the student gets no problem.

#include "toolkit/state.h"

namespace tiva {

// A new search: the generator is reseeded from the clock, the random start
// Off_Smeh (1 to 23) drawn and the search state set to it.
void StartProblemSearch();

// Carries out the search for a student of level L, which rises as the
// search moves up. The problem taken is Off_Smeh: it is marked in z0 and
// flagged in Level2_Sloj. When none is left, Off_Smeh stays the start and
// nothing is marked.
void ChooseProblem(int16& L);

}  // namespace tiva
