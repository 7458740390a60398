// The first two screens of sending over the network, two buttons each:
// the distribution mode (the same material for every computer, or
// individual material) and the executor of the individual assignment (the
// teacher by hand, or the program by the students' levels).
// Where Enter on a button and Esc lead is the chooser's table:
// Activate and StepBack in toolkit/chooser/transitions.cpp.

#include "console/console.h"
#include "console/menu_texts.h"
#include "console/screens.h"
#include "core/cp866.h"
#include "toolkit/chooser/chooser.h"
#include "toolkit/state.h"

namespace tiva {
namespace {
using namespace rtl::literals;

void TwoButtonMenu(std::string_view first, std::string_view second, std::string_view title) {
  state.NameOfArrow[1] = first;
  state.NameOfArrow[2] = second;
  ClearWorkArea();
  Menu(title, kModeHint, 220, 420, 100, 120, 30, 2, 320, 110);
  state.Num_Reg = 0;
}

}  // namespace

void m12_tiv() {
  TwoButtonMenu("Одинаковые задания"_cp, "Индивидуальные задания"_cp,
                "Выберите режим рассылки по сети"_cp);
}

void m13_tiv() {
  TwoButtonMenu("Преподаватель"_cp, "Программный комплекс"_cp, "Выберите исполнителя"_cp);
}

}  // namespace tiva
