#pragma once
// One printed sheet of the material, the same for both printers. A sheet
// is a header (an empty line, the page number between dashes or blanks
// where numbering is off, an empty line, on the first sheet of a run the
// topic's number and title, an empty line), then up to 50 lines of the
// material file as read, then a form feed on a line of its own. Each sheet
// goes to the printer "LPT1" as one print job, so a spooler prints it
// while the teacher inserts the next one.

#include "dos/text_file.h"
#include "toolkit/state.h"

namespace tiva {

inline constexpr int kSheetLines = 50;

// Prints the next sheet from `material`, at least one line even at the end
// of the file. Uses state.Print (0 until the run's first sheet, then 1),
// NumListOn, NumOfTema, NameOfTema, IFor and zap; Num_Of_List, the number
// of the next sheet, grows by 1 whether it is printed or not. A printer
// that fails stops the program with its input/output error report.
void PrintSheet(dos::TextFile& material, int16& Num_Of_List);

// Esc at a sheet prompt: the rest of the material is read and left out.
void DiscardRest(dos::TextFile& material);

}  // namespace tiva
