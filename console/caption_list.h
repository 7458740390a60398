#pragma once
// The lists of the topic and problem menus as files give them, and how the
// mouse edition lays such a list out by its length.

#include "dos/text_file.h"
#include "toolkit/state.h"

namespace tiva {

// Opens the current topic's problem names, state.File_Name, in `file`; when
// it cannot, shows why and returns false.
bool OpenProblemNames(dos::TextFile& file);

// Reads the open `file` into `into`: line K is caption K (its first 30
// characters), every line up to the end of the file counts, so an empty
// file gives one empty caption, and at most the table's 25 places are
// filled. Returns the number of captions read. Closes the file.
int ReadCaptions(dos::TextFile& file, Captions& into);

// Menu's parameters for a list of `items` buttons, design units: up to 5
// in one column from y 130, up to 12 in one column from y 40, more in two
// columns from the left, always 23 apart, and the arrow on the first one.
struct ListLayout {
  int LX1, RX1, LX2, RX2, MInter, MX_Arr, MY_Arr;
};
ListLayout LayOutList(int items);

// The most buttons a list menu shows.
inline constexpr int kListButtons = 24;

}  // namespace tiva
