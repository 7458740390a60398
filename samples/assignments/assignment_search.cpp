#include "assignment_search.h"

namespace assignments {

void ForEachAssignment(const Problem& problem,
                       const std::function<void(std::span<const int> items)>& found) {
  const int n = problem.persons;
  if (n < 1) return;
  // Per person (1-based): the list position being tried and the position of
  // the item it holds (0 for none).
  std::vector<int> current(n + 1, 0), chosen(n + 1, 0);
  std::vector<bool> taken(n + 1, false);
  std::vector<int> items(n, 0);

  const auto item_at = [&](int person, int position) {
    const auto& list = problem.accepted[person - 1];
    return position <= static_cast<int>(list.size()) ? list[position - 1] : 0;
  };
  const auto release = [&](int person) {
    if (chosen[person] != 0) taken[item_at(person, chosen[person])] = false;
    chosen[person] = 0;
  };

  int a = 1;
  for (;;) {
    ++current[a];
    if (current[a] > problem.tries) {  // person a's list is used up
      if (a == 1) return;
      for (int p = a; p <= n; ++p) {
        release(p);
        current[p] = 0;
      }
      --a;  // which then tries its next item
      continue;
    }
    const int t = item_at(a, current[a]);
    if (t == 0 || taken[t]) continue;  // a tries its next item
    release(a);
    taken[t] = true;
    chosen[a] = current[a];
    items[a - 1] = t;
    if (++a > n) {
      found(items);
      a = n;
    }
  }
}

}  // namespace assignments
