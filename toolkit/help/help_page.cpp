#include "toolkit/help/help_page.h"

#include <cstdint>
#include <vector>

#include "core/cp866.h"
#include "core/runtime_error.h"
#include "dos/text_file.h"
#include "gfx/graph.h"
#include "text/crt.h"
#include "toolkit/bolt.h"
#include "toolkit/design_space.h"
#include "toolkit/dialogs.h"
#include "toolkit/file_bounds.h"
#include "toolkit/key_wait.h"
#include "toolkit/panel.h"
#include "toolkit/pointer.h"

namespace tiva {
namespace {
using namespace rtl::literals;

constexpr int kPageLines = 10;
constexpr std::size_t kLineChars = 40;
constexpr unsigned kMissingFileMoreMs = 2000;

// Without its help pages (or with a file that cannot be them) the console
// ends, as it does without its configuration.
[[noreturn]] void NoHelpFile(std::string_view message) {
  Stop(message);
  crt::Delay(kMissingFileMoreMs);
  graph::CloseGraph();
  rtl::Halt(0);
}

// The box's corners, from design x 152..485 and y 50..301.
void ComputeBox() {
  state.KoorVx1 = static_cast<int16>(ScaleX(152));
  state.KoorVy1 = static_cast<int16>(ScaleY(50));
  state.KoorVx2 = static_cast<int16>(ScaleX(485));
  state.KoorVy2 = static_cast<int16>(ScaleY(301));
}

void ShowPage(dos::TextFile& help) {
  DrawPanel(state.KoorVx1, state.KoorVy1, state.KoorVx2, state.KoorVy2, 4, OutBold, true,
            graph::DarkGray);
  // In two-colour rendering the face is white and letters follow Num_Reg:
  // the page is drawn in black whatever the calling screen left there.
  const int16 letters = state.Num_Reg;
  state.Num_Reg = 0;
  for (int i = 1; i <= kPageLines; ++i)
    PutBoltText(ScreenCentreX(), ScaleY(60 + 20 * i), help.read_line(kLineChars), graph::White,
                graph::DarkGray);
  state.Num_Reg = letters;
}

// Waits for a key or the left or right mouse button; a key is taken,
// all of it, so that it reaches no screen.
void WaitToClose() {
  bool button = false;
  while (!crt::KeyPressed() && !(button = MouseButtonDown())) crt::Delay(kPollRestMs);
  MouseHide();
  if (!button && crt::ReadKey() == 0) crt::ReadKey();
}

}  // namespace

void Help_Page(int16 k) {
  int pointer_x = 0, pointer_y = 0, buttons = 0;
  // Only a click on the page closes it: the second click of a double click
  // on the screen before (which took the first) waits no longer.
  MouseForgetClicks();
  MouseHide();
  MouseRead(pointer_x, pointer_y, buttons);
  dos::TextFile help("tiva.hlp");
  help.bound(kEditedFileMost, dos::TextOrigin::kEdited);
  if (const int error = help.try_reset())
    NoHelpFile(error == dos::kRefusedFile ? RefusalMessage(help) : "Нет файла tiva.hlp"_cp);
  for (int line = 0; line < kPageLines * k; ++line) help.skip_line();

  ComputeBox();
  const int x1 = state.KoorVx1, y1 = state.KoorVy1;
  std::vector<std::uint8_t> saved(graph::ImageSize(x1, y1, state.KoorVx2, state.KoorVy2));
  graph::GetImage(x1, y1, state.KoorVx2, state.KoorVy2, saved.data());
  ShowPage(help);
  // The pointer goes back where it was; it is shown only while the mouse
  // chooses, which this console leaves to the keys, so it stays hidden.
  MouseMove(pointer_x, pointer_y);

  WaitToClose();
  MouseRead(pointer_x, pointer_y, buttons);
  MouseMove(800, 600);
  graph::PutImage(x1, y1, saved.data(), graph::NormalPut);
  MouseMove(pointer_x, pointer_y);
  help.close();
}

}  // namespace tiva
