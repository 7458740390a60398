#include "toolkit/chooser/transitions.h"

#include "core/strings.h"
#include "toolkit/edition.h"
#include "toolkit/state.h"

namespace tiva {

int StepBack(int NumProc) {
  switch (NumProc) {
    case 5:
      return 8;
    case 8:
    case 12:
      return 3;
    default:
      return NumProc - 1;
  }
}

void Activate(int K) {
  int16& NumProc = state.NumProc;
  switch (NumProc) {
    case 0:
      state.NumOfTema = K;
      state.t0 = Edition::Limit(rtl::Str(K), edition().t0_chars);
      NumProc = 1;
      break;
    case 1:
      NumProc = 2;
      break;
    case 2:
      NumProc = 3;
      break;
    case 3:
      if (K == 1) NumProc = 6;
      if (K == 2) NumProc = 8;
      if (K == 3) NumProc = 12;
      break;
    case 8:
      state.NumListOn = K == 1 ? 0 : 1;
      NumProc = K == 1 ? 4 : 5;
      break;
    case 5:
      state.PunktOn = K == 1 ? 1 : 2;
      NumProc = 7;
      break;
    case 12:
      if (K == 1)
        SendSameToAll();
      else
        NumProc = 13;
      break;
    case 13:
      NumProc = K == 1 ? 15 : 16;
      break;
    case 17:
      NumProc = K == 1 ? 19 : 18;
      break;
    default:
      break;
  }
}

}  // namespace tiva
