#pragma once
// How the student computers are named. Computer n's directory is PathInst
// followed by its number in decimal, with a 0 in front below 10 (00 … 09,
// 10, 11, … 100). A computer the teacher types, or a group file gives, is
// text that names the computer it converts to.

#include <string>
#include <string_view>

#include "toolkit/state.h"

namespace tiva {

// The computer part of computer n's directory.
std::string ComputerPart(int n);

// The computer a text names: the whole number it holds after any leading
// blanks; 0 when it is not wholly a whole number of 16 bits.
int16 ComputerNumber(std::string_view text);

}  // namespace tiva
