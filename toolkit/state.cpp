/*
 * Defines the shared globals; resetting assigns a freshly constructed ConsoleState.
 */
#include "toolkit/state.h"

namespace tiva {

ConsoleState state;
ConsoleFiles files;

void ResetState() {
  state = ConsoleState{};
}

}  // namespace tiva
