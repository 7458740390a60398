#pragma once
// Sending the material to one student computer: the material file is
// assembled straight into the computer's directory, replacing the file
// sent before. Every way of sending goes through this step.

#include <string_view>

namespace tiva {

// PathFinder := PathInst + computer_part + "\v0.dan", and the current
// selection assembled there. False when that failed: the failure has been
// shown and NumProc is kOutputModeScreen, and the caller sends nothing more.
bool SendStep(std::string_view computer_part);

}  // namespace tiva
