// The problem menu: the names of the chosen topic's problems, to be marked.
// Where Enter on a button and Esc lead is the chooser's table:
// Activate and StepBack in toolkit/chooser/transitions.cpp.

#include <algorithm>

#include "console/caption_list.h"
#include "console/console.h"
#include "console/menu_texts.h"
#include "console/screens.h"
#include "core/cp866.h"
#include "toolkit/chooser/chooser.h"
#include "toolkit/dialogs.h"
#include "toolkit/edition.h"
#include "toolkit/state.h"

namespace tiva {
namespace {
using namespace rtl::literals;

constexpr std::string_view kTitle = "Выберите название задач"_cp;

}  // namespace

void m1_tiv() {
  const Edition& running = edition();
  ClearWorkArea();
  state.FNumTema = Edition::Limit("a" + state.t0, running.fnumtema_chars);
  state.File_Name = Edition::Limit(state.FNumTema + ".naz", running.file_name_chars);
  dos::TextFile& f0 = files.f0;
  if (!OpenProblemNames(f0)) {
    state.NumProc = kTopicsScreen;
    return;
  }
  if (!running.topics_from_file) {
    // Always 24 problems; past the end of the file the names are empty.
    for (int k = 1; k <= kListButtons; ++k) state.NameOfArrow[k] = f0.read_line(30);
    f0.close();
    Menu(kTitle, kMarkingHint, 40, 280, 40, 60, 22, kListButtons, 180, 50);
  } else {
    const int n = std::min(ReadCaptions(f0, state.NameOfArrow), kListButtons);
    const ListLayout l = LayOutList(n);
    Menu(kTitle, kMarkingHint, l.LX1, l.RX1, l.LX2, l.RX2, l.MInter, n, l.MX_Arr, l.MY_Arr);
  }
  state.Num_Reg = 0;
}

}  // namespace tiva
