#pragma once
// The screen of a yes/no question: the question on a bolted light-blue
// panel from design y 85, its lines from y 105 on, 15 apart, and the
// buttons "Да" and "Hет" in a row with the arrow on "Да".

#include <initializer_list>
#include <string_view>

namespace tiva {

// Where the panel ends and the buttons begin, design y.
struct YesNoLayout {
  int panel_y2;
  int buttons_y1;
};

void AskYesNo(std::initializer_list<std::string_view> question, YesNoLayout layout);

}  // namespace tiva
