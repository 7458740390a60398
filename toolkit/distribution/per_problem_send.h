#pragma once
// Sending by the computer numbers the teacher typed beside the problems:
// Number_PC[k] holds two characters for problem k, two blanks for none.

namespace tiva {

// Serves computers 0 … User_Kol − 1 in ascending order. Computer j gets
// the problems whose entry converts to j, in the order of the problem
// list, into the directory named by the entry of the last of them as it
// was typed; a computer that no entry names gets nothing. z0 is left with
// the marks of the last computer served; the first failure ends the run.
void SendByComputerNumbers();

}  // namespace tiva
