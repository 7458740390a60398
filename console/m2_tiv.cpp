// The content-section menu: which parts of each problem go into the material.
// Where Enter on a button and Esc lead is the chooser's table:
// Activate and StepBack in toolkit/chooser/transitions.cpp.

#include "console/console.h"
#include "console/menu_texts.h"
#include "console/screens.h"
#include "toolkit/chooser/chooser.h"
#include "toolkit/state.h"

namespace tiva {
namespace {

constexpr std::string_view kSections[] = {
    "Названия задач"_cp,   "Условия задач"_cp,     "Методы pешения"_cp,  "Алгоpитмы"_cp,
    "Бейсик пpогpаммы"_cp, "Паскаль пpогpаммы"_cp, "Исходные данные"_cp, "Результаты выполнения"_cp,
};

}  // namespace

void m2_tiv() {
  ClearWorkArea();
  for (int k = 1; k <= 8; ++k) state.NameOfArrow[k] = kSections[k - 1];
  Menu("Выберите содержание задач"_cp, kMarkingHint, 200, 440, 40, 60, 30, 8, 320, 50);
  state.Num_Reg = 0;
}

}  // namespace tiva
