#include "core/cp866.h"
#include "gfx/graph.h"
#include "text/crt.h"
#include "text/keyboard.h"
#include "toolkit/bolt.h"
#include "toolkit/design_space.h"
#include "toolkit/edition.h"
#include "toolkit/key_wait.h"
#include "toolkit/material/material_file.h"
#include "toolkit/rendering.h"
#include "toolkit/viewer/material_pages.h"
#include "toolkit/viewer/viewers.h"

namespace tiva {
namespace {
using namespace rtl::literals;

constexpr unsigned kBand = 3;
constexpr int kHintY = 339;
// The window inside the frame keeps this many pixels from the screen's edges.
constexpr int kWindowMargin = 22;
// Page lines stand at fixed pixels, whatever the screen's size.
constexpr int kLineX = 29, kFirstLineY = 30, kLinePitch = 14;

// The red line leaves gaps where the yellow words fall.
struct HintPiece {
  std::string_view text;
  int design_x;  // 0: the centre of the screen
  unsigned letters;
};
constexpr HintPiece kHint[] = {
    {" Esc -         PgDn  -                       PgUp -                    "_cp, 0, 12},
    {"  след.стpаница     "_cp, 298, 14},
    {"  пpед.стpаница     "_cp, 523, 14},
    {"   выход"_cp, 100, 14},
};

// As much of a page line as fits in the window in whole characters, so
// that a long line never reaches the frame; the file keeps it whole.
std::string_view VisiblePart(std::string_view line) {
  const int width = graph::GetMaxX() - kWindowMargin - kLineX + 1;
  return line.substr(0, static_cast<std::size_t>(width / graph::TextWidth(" ")));
}

}  // namespace

void ClearMaterialWindow() {
  graph::Bar(kWindowMargin, kWindowMargin, graph::GetMaxX() - kWindowMargin,
             graph::GetMaxY() - kWindowMargin);
}

void DrawKeyHint(bool erase) {
  const int y = ScaleY(kHintY);
  for (const HintPiece& piece : kHint) {
    const int x = piece.design_x == 0 ? ScreenCentreX() : ScaleX(piece.design_x);
    PutBoltText(x, y, piece.text, erase ? kBand : piece.letters, kBand);
  }
}

void DrawMaterialPage(const MaterialPages& pages) {
  ClearMaterialWindow();
  graph::SetColor(graph::Black);
  graph::SetTextJustify(graph::LeftText, graph::CenterText);
  for (int i = 0; i < MaterialPages::kLines; ++i)
    graph::OutTextXY(kLineX, kFirstLineY + kLinePitch * i, VisiblePart(pages.lines()[i]));
  graph::SetTextJustify(graph::CenterText, graph::CenterText);
}

void crt_ppp() {
  const KeepColourAndFill keep;
  const bool line_scroll = edition().viewer_line_scroll;
  ClearMaterialWindow();
  DrawKeyHint(false);
  MaterialPages pages(kMaterialFile);
  DrawMaterialPage(pages);
  for (;;) {
    const unsigned char key = ReadConsoleKey();
    if (key == crt::key::kEsc) break;
    if (key != 0) continue;
    switch (static_cast<unsigned char>(crt::ReadKey())) {
      case crt::key::kPgDn:
        pages.next_page();
        break;
      case crt::key::kPgUp:
        pages.previous_page();
        break;
      case crt::key::kDown:
        if (!line_scroll) continue;
        pages.line_down();
        break;
      case crt::key::kUp:
        if (!line_scroll) continue;
        pages.line_up();
        break;
      default:
        continue;
    }
    DrawMaterialPage(pages);
  }
  pages.close();
  state.NumProc = kOutputModeScreen;
  state.ch1 = '0';
  DrawKeyHint(true);
}

}  // namespace tiva
