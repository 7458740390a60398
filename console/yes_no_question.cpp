#include "console/yes_no_question.h"

#include "console/console.h"
#include "console/menu_texts.h"
#include "gfx/graph.h"
#include "toolkit/bolt.h"
#include "toolkit/chooser/chooser.h"
#include "toolkit/design_space.h"
#include "toolkit/panel.h"
#include "toolkit/state.h"

namespace tiva {

void AskYesNo(std::string_view question) {
  state.NameOfArrow[1] = "Да"_cp;
  state.NameOfArrow[2] = "Hет"_cp;
  // The two-colour adapters get a black work area.
  if (state.D == graph::CGA || state.D == graph::HercMono)
    graph::SetFillStyle(graph::SolidFill, graph::Black);
  ClearWorkArea();
  state.KoorVx1 = ScaleX(160);
  state.KoorVy1 = ScaleY(85);
  state.KoorVx2 = ScaleX(480);
  state.KoorVy2 = ScaleY(125);
  DrawPanel(state.KoorVx1, state.KoorVy1, state.KoorVx2, state.KoorVy2, 4, OutBold, true, 9);
  state.Num_Reg = 1;
  PutBoltText(ScaleX(320), ScaleY(105), question, 14, 9);
  state.Num_Reg = 0;
  Menu("", kModeHint, 220, 280, 150, 170, 140, 2, 250, 160);
  state.Num_Reg = 0;
}

void m40_tiv() {
  AskYesNo("Будете нумеровать страницы ?"_cp);
}

void m5_tiv() {
  AskYesNo("Вставлять наименования пунктов?"_cp);
}

}  // namespace tiva
