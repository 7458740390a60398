/*
 * Turns caption files into menu data: one step opens the names file and leaves it open for its
 * caller, another reads and closes it, and the caption count then picks the button layout.
 */
#include "console/caption_list.h"

#include "core/cp866.h"
#include "toolkit/dialogs.h"
#include "toolkit/file_bounds.h"

namespace tiva {

using namespace rtl::literals;

bool OpenProblemNames(dos::TextFile& file) {
  file.assign(state.File_Name);
  file.bound(kBankListMost);
  const int error = file.try_reset();
  if (error == 0) return true;
  Stop(error == dos::kRefusedFile ? RefusalMessage(file) : "Нет файла названий задач"_cp);
  return false;
}

int ReadCaptions(dos::TextFile& file, Captions& into) {
  int n = 0;
  do {
    // Raised before the read, so captions start at 1 and the loop's bound test keeps n inside the
    // table.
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
  // One column gives (190 + 450) / 2 + 143 = 463, two columns (40 + 280) / 2 + 143 = 303.
  layout.MX_Arr = (layout.LX1 + layout.RX1) / 2 + 143;
  layout.MY_Arr = layout.LX2 + 100;
  return layout;
}

}  // namespace tiva
