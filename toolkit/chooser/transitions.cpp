/*
 * Holds the routes between the menu screens as two switches on the screen number. Activate writes
 * the next screen into state.NumProc itself, while StepBack only returns one and leaves storing it
 * to the caller.
 */
#include "toolkit/chooser/transitions.h"

#include "core/strings.h"
#include "toolkit/edition.h"
#include "toolkit/state.h"

namespace tiva {

int StepBack(int NumProc) {
  switch (NumProc) {
    case kSectionTitlesScreen:
      return kNumberPagesScreen;
    case kNumberPagesScreen:
    case kDistributionModeScreen:
      return kOutputModeScreen;
    default:
      return NumProc - 1;
  }
}

void Activate(int K) {
  int16& NumProc = state.NumProc;
  switch (NumProc) {
    case kTopicsScreen:
      state.NumOfTema = K;
      state.t0 = Edition::Limit(rtl::Str(K), edition().t0_chars);
      NumProc = kProblemsScreen;
      break;
    // The chosen problem is not recorded here: the chooser sets z0[K] before this call, and only
    // in editions where Enter marks.
    case kProblemsScreen:
      NumProc = kSectionsScreen;
      break;
    case kSectionsScreen:
      NumProc = kOutputModeScreen;
      break;
    case kOutputModeScreen:
      if (K == 1) NumProc = kShowScreen;
      if (K == 2) NumProc = kNumberPagesScreen;
      if (K == 3) NumProc = kDistributionModeScreen;
      break;
    case kNumberPagesScreen:
      state.NumListOn = K == 1 ? 0 : 1;
      NumProc = K == 1 ? kFirstPageNumberScreen : kSectionTitlesScreen;
      break;
    case kSectionTitlesScreen:
      state.PunktOn = K == 1 ? 1 : 2;
      NumProc = kPrintScreen;
      break;
    case kDistributionModeScreen:
      // The send runs to its end inside this call and NumProc stays as it is, so this screen is
      // still the current one afterwards.
      if (K == 1)
        SendSameToAll();
      else
        NumProc = kExecutorScreen;
      break;
    case kExecutorScreen:
      NumProc = K == 1 ? kComputerNumbersScreen : kGroupNumberScreen;
      break;
    case kSubgroupFileScreen:
      NumProc = K == 1 ? kStudentTableScreen : kIndividualSendScreen;
      break;
    default:
      break;
  }
}

}  // namespace tiva
