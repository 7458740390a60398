#include "core/cp866.h"
#include "dos/clock.h"
#include "gfx/graph.h"
#include "text/keyboard.h"
#include "toolkit/bolt.h"
#include "toolkit/design_space.h"
#include "toolkit/key_wait.h"
#include "toolkit/material/material_file.h"
#include "toolkit/printer/printed_sheet.h"
#include "toolkit/printer/printers.h"
#include "toolkit/rendering.h"

namespace tiva {
namespace {
using namespace rtl::literals;

constexpr unsigned kBand = 3;
// A sheet goes out in a moment: «Печать пошла...» stays this long, as the
// sending notice does, so that the teacher sees it went.
constexpr std::int64_t kPrintNoticeMs = 1000;
constexpr int kHintY = 339;

// The red line leaves gaps where the yellow words fall: "Esc - выход",
// "Return - печать".
void DrawHint(bool erase) {
  // Erasing writes the same words at the same places with letters in the band's colour, 3 on 3.
  const int y = ScaleY(kHintY);
  PutBoltText(ScreenCentreX(), y,
              "        Esc -                              Return -                    "_cp,
              erase ? kBand : 12, kBand);
  PutBoltText(ScaleX(523), y, "  печать            "_cp, erase ? kBand : 14, kBand);
  PutBoltText(ScaleX(156), y, "   выход"_cp, erase ? kBand : 14, kBand);
}

void ClearWindow() {
  // Bar paints with the current fill, and none is chosen here, so the caller's fill decides the
  // colour.
  graph::Bar(22, 22, graph::GetMaxX() - 22, graph::GetMaxY() - 22);
}

// The prompt's box stands at fixed pixels, whatever the screen's size.
void ShowInBox(std::string_view text) {
  graph::Bar(200, 120, 460, 140);
  graph::OutTextXY(320, 130, text);
}

}  // namespace

void pof_ppp() {
  const KeepColourAndFill keep;
  ClearWindow();
  graph::SetColor(graph::Black);
  DrawHint(false);

  dos::TextFile& material = files.f4;
  material.assign(kMaterialFile);
  material.reset();
  ClearWindow();
  state.Print = 0;
  do {
    ShowInBox("Вставьте в принтер лист"_cp);
    state.ch1 = static_cast<char>(ReadConsoleKey());
    if (state.ch1 == crt::key::kEnter) {
      ShowInBox("     Печать пошла...   "_cp);
      const std::int64_t shown_ms = dos::NowMs();
      PrintSheet(material, state.Num_Of_List);
      HoldNotice(shown_ms, kPrintNoticeMs);
    } else if (state.ch1 == crt::key::kEsc) {
      DiscardRest(material);
    } else {
      ClearWindow();
    }
  } while (state.ch1 != crt::key::kEsc && !material.eof());

  ClearWindow();
  material.close();
  state.PunktOn = 0;
  state.NumProc = kOutputModeScreen;
  state.ch1 = '0';
  DrawHint(true);
}

}  // namespace tiva
