// The output-mode menu: the screen, the printer or the network.
// Where Enter on a button and Esc lead is the chooser's table:
// Activate and StepBack in toolkit/chooser/transitions.cpp.

#include "console/console.h"
#include "console/menu_texts.h"
#include "console/screens.h"
#include "toolkit/chooser/chooser.h"
#include "toolkit/state.h"

namespace tiva {

void m3_tiv() {
  ClearWorkArea();
  state.NameOfArrow[1] = "Вывод на экpан"_cp;
  state.NameOfArrow[2] = "Вывод на пpинтеp"_cp;
  state.NameOfArrow[3] = "Рассылка по сети"_cp;
  Menu("Выберите режим работы"_cp, kModeHint, 220, 420, 100, 120, 30, 3, 320, 110);
  state.Num_Reg = 0;
}

}  // namespace tiva
