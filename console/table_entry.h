#pragma once
// What the console's tables share, where the teacher types computer
// numbers and levels cell by cell with their own key loops.

namespace tiva {

// A character that goes into a cell: a digit, a semicolon or a blank.
bool IsCellCharacter(unsigned char c);

// F10 in a table: the exit question, its box's text centred, and the
// table's text left-aligned and centred vertically again afterwards.
void AskExitFromTable();

}  // namespace tiva
