// The yes-or-no questions: whether to number the pages and whether to
// insert the section titles. Where Enter on a button and Esc lead is the
// chooser's table: Activate and StepBack in toolkit/chooser/transitions.cpp.

#include "console/yes_no_question.h"

#include "console/console.h"
#include "console/menu_texts.h"
#include "console/screens.h"
#include "gfx/graph.h"
#include "toolkit/bolt.h"
#include "toolkit/chooser/chooser.h"
#include "toolkit/design_space.h"
#include "toolkit/panel.h"
#include "toolkit/state.h"

namespace tiva {

void AskYesNo(std::initializer_list<std::string_view> question, YesNoLayout layout) {
  state.NameOfArrow[1] = "Да"_cp;
  state.NameOfArrow[2] = "Hет"_cp;
  // The two-colour adapters get a black work area.
  if (state.D == graph::CGA || state.D == graph::HercMono)
    graph::SetFillStyle(graph::SolidFill, graph::Black);
  ClearWorkArea();
  state.KoorVx1 = ScaleX(160);
  state.KoorVy1 = ScaleY(85);
  state.KoorVx2 = ScaleX(480);
  state.KoorVy2 = ScaleY(layout.panel_y2);
  DrawPanel(state.KoorVx1, state.KoorVy1, state.KoorVx2, state.KoorVy2, 4, OutBold, true, 9);
  state.Num_Reg = 1;
  int y = 105;
  for (const std::string_view line : question) {
    PutBoltText(ScaleX(320), ScaleY(y), line, 14, 9);
    y += 15;
  }
  state.Num_Reg = 0;
  const int buttons_y1 = layout.buttons_y1;
  Menu("", kModeHint, 220, 280, buttons_y1, buttons_y1 + 20, 140, 2, 250, buttons_y1 + 10);
  state.Num_Reg = 0;
}

void m40_tiv() {
  AskYesNo({"Будете нумеровать страницы ?"_cp}, {125, 150});
}

void m5_tiv() {
  AskYesNo({"Вставлять наименования пунктов?"_cp}, {125, 150});
}

}  // namespace tiva
