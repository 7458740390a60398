#include "toolkit/chooser/transitions.h"

namespace tiva {

// The distribution fills this in: Send_Info, then the material assembled
// into PathInst + the computer's two-digit number + "\v0.dan" for every
// computer, stopping at the first failure. Until then the distribution
// mode stays on its screen.
void SendSameToAll() {}

}  // namespace tiva
