/*
 * Filters typed cell characters and asks the exit question for the tables.
 */
#include "console/table_entry.h"

#include "gfx/graph.h"
#include "toolkit/dialogs.h"

namespace tiva {

bool IsCellCharacter(unsigned char c) {
  return (c >= '0' && c <= '9') || c == ';' || c == ' ';
}

void AskExitFromTable() {
  graph::SetTextJustify(graph::CenterText, graph::CenterText);
  Exit_on_F10();
  // Set outright, not restored from a saved value: a caller's other justification is lost.
  graph::SetTextJustify(graph::LeftText, graph::CenterText);
}

}  // namespace tiva
