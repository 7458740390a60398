// The subgroup question: whether to edit the group's levels and computers
// before sending ("Да", the student table) or to send at once ("Hет").
// Where Enter on a button and Esc lead is the chooser's table:
// Activate and StepBack in toolkit/chooser/transitions.cpp.

#include "console/screens.h"
#include "console/yes_no_question.h"
#include "core/cp866.h"

namespace tiva {

using namespace rtl::literals;

void m17_tiv() {
  AskYesNo({"Файл распределения учащихся по"_cp, "подгруппам формировать ?"_cp}, {145, 160});
}

}  // namespace tiva
