#pragma once
// Every way of giving each person a different acceptable item, found by
// depth-first backtracking over the positions of the persons' lists: person
// 1's choices in list order, within them person 2's, and so on.

#include <functional>
#include <span>
#include <vector>

namespace assignments {

struct Problem {
  int persons = 0;  // persons 1..persons, items 1..persons
  int tries = 0;    // list positions tried per person (K)
  // The items each person accepts in list order, index 0 for person 1. A
  // list shorter than `tries` has no item at its missing positions, so they
  // are passed over; entries after position `tries` are never tried.
  std::vector<std::vector<int>> accepted;
};

// Calls `found` with the item of each person (index 0 for person 1) for
// every assignment, in lexicographic order of the list positions.
void ForEachAssignment(const Problem& problem,
                       const std::function<void(std::span<const int> items)>& found);

}  // namespace assignments
