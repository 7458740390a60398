/*
 * Fills a menu's caption table from a text file and derives the menu's coordinates from an item
 * count.
 */
#include "console/caption_list.h"

namespace tiva {

int ReadCaptions(dos::TextFile& file, Captions& into) {
  int n = 0;
  do {
    ++n;
    into[n] = file.read_line(30);
  } while (!file.eof() && n < Captions::high());
  file.close();
  return n;
}

ListLayout LayOutList(int items) {
  ListLayout layout{190, 450, 40, 60, 23, 0, 0};
  if (items <= 5) {
    layout.LX2 = 130;
    layout.RX2 = 150;
  } else if (items > 12) {
    layout.LX1 = 40;
    layout.RX1 = 280;
  }
  // Uses the edges as adjusted above: 13 items give 160 + 143 = 303.
  layout.MX_Arr = (layout.LX1 + layout.RX1) / 2 + 143;
  layout.MY_Arr = layout.LX2 + 100;
  return layout;
}

}  // namespace tiva
