// The keyboard chooser. Each pass reads one key; an extended key's code is
// acted on (F10, Home, the arrow moves, F1 for help) and then, like a
// plain character, tested against Enter, Esc, Ins and Space, so a plain
// capital R toggles like Ins.

#include "text/crt.h"
#include "text/keyboard.h"
#include "toolkit/chooser/arrow.h"
#include "toolkit/chooser/chooser.h"
#include "toolkit/chooser/transitions.h"
#include "toolkit/dialogs.h"
#include "toolkit/edition.h"
#include "toolkit/help/help_page.h"
#include "toolkit/key_wait.h"
#include "toolkit/state.h"
#include "toolkit/window_close.h"

namespace tiva {
namespace {

constexpr unsigned kPressMs = 100;

bool TipInside(const ButtonRect& r) {
  const int x = state.X_Arrow, y = state.Y_Arrow;
  return r.X1 < x && x < r.X2 && r.Y1 < y && y < r.Y2;
}

void TakeRect(Button& Our, const ButtonRect& r) {
  Our.X1 = r.X1;
  Our.Y1 = r.Y1;
  Our.X2 = r.X2;
  Our.Y2 = r.Y2;
}

// Toggles a mark and shows it: a press of the button, then the button in
// the marked colours (yellow on light blue) or the unmarked ones (black on
// cyan).
void ToggleMark(Button& Our, int K, int16& mark) {
  Our.Message = state.NameOfArrow[K].view();
  if (mark == 1) {
    state.Num_Reg = 0;
    Our.Color_Sym = 0;
    Our.Color_Bk = 3;
    Our.Press();
    crt::Delay(kPressMs);
    Our.UnPress();
    mark = 0;
  } else {
    state.Num_Reg = 1;
    Our.Press();
    crt::Delay(kPressMs);
    Our.Color_Sym = 14;
    Our.Color_Bk = 9;
    Our.UnPress();
    mark = 1;
  }
}

void ActOnExtendedKey(unsigned char code, int step, ArrowBackground& under) {
  switch (code) {
    case crt::key::kF10:
      Exit_on_F10();
      break;
    case crt::key::kHome:
      state.NumProc = kTopicsScreen;
      state.Quit = true;
      break;
    case crt::key::kUp:
      StepArrow(ArrowStep::kUp, step, under);
      break;
    case crt::key::kDown:
      StepArrow(ArrowStep::kDown, step, under);
      break;
    case crt::key::kLeft:
      StepArrow(ArrowStep::kLeft, step, under);
      break;
    case crt::key::kRight:
      StepArrow(ArrowStep::kRight, step, under);
      break;
    case crt::key::kF1:
      if (edition().help_on_f1) Help_Page(state.NumProc);
      break;
    default:
      break;
  }
}

}  // namespace

void Yellow_Arrow(int Interval2, int IFor, Button& Our, std::vector<std::uint8_t>& Arrow) {
  const bool enter_marks = edition().enter_marks_item;
  const ExitQuestionOnClose close_asks_to_exit;
  // Ins and Space presses that toggled a problem during this call.
  int problem_toggles = 0;
  while (!state.Quit) {
    unsigned char key = ReadConsoleKey();
    if (key == 0) {
      key = static_cast<unsigned char>(crt::ReadKey());
      ActOnExtendedKey(key, Interval2, Arrow);
    }

    if (key == crt::key::kEnter) {
      if (enter_marks && state.NumProc == kProblemsScreen && problem_toggles > 0) {
        state.NumProc = kSectionsScreen;
        state.Quit = true;
        continue;
      }
      for (int K = 1; K <= IFor; ++K) {
        if (!TipInside(state.Coord[K])) continue;
        TakeRect(Our, state.Coord[K]);
        if (enter_marks && state.NumProc == kProblemsScreen) state.z0[K] = 1;
        if (enter_marks && state.NumProc == kSectionsScreen) state.s0[K] = 1;
        Activate(K);
        state.Quit = true;
      }
    } else if (key == crt::key::kEsc) {
      state.NumProc = StepBack(state.NumProc);
      if (state.NumProc == kBeforeTopics) {
        Exit_on_F10();
        state.NumProc = kTopicsScreen;
      } else {
        state.Quit = true;
      }
    } else if (key == crt::key::kIns || key == crt::key::kSpace) {
      LiftArrow(Arrow);
      for (int K = 1; K <= IFor; ++K) {
        if (!TipInside(state.Coord[K])) continue;
        TakeRect(Our, state.Coord[K]);
        if (state.NumProc == kProblemsScreen) {
          ToggleMark(Our, K, state.z0[K]);
          ++problem_toggles;
        } else if (state.NumProc == kSectionsScreen) {
          ToggleMark(Our, K, state.s0[K]);
        }
      }
      // The button may have been redrawn: the arrow goes one step down
      // over the new picture, so repeated presses walk down a column.
      MoveTip(ArrowStep::kDown, Interval2);
      PlaceArrow(Arrow);
    }
  }
}

}  // namespace tiva
