// The splash screen: the kit's name and the subject in the upper panel,
// the authors in the lower one, and the prompt; it waits for a key (in an
// edition with a mouse also for a click made while it is shown). The key
// that ends it, keys typed ahead and a key that ended the screen saver are
// all thrown away.

#include <algorithm>
#include <vector>

#include "console/console.h"
#include "core/cp866.h"
#include "gfx/font.h"
#include "gfx/graph.h"
#include "text/crt.h"
#include "toolkit/bolt.h"
#include "toolkit/design_space.h"
#include "toolkit/key_wait.h"
#include "toolkit/panel.h"
#include "toolkit/pointer.h"
#include "toolkit/state.h"

namespace tiva {

using namespace rtl::literals;

namespace {

constexpr int kPanelBevel = 4;

void SetPanelCorners(int x1, int y1, int x2, int y2) {
  state.KoorVx1 = static_cast<std::int16_t>(ScaleX(x1));
  state.KoorVy1 = static_cast<std::int16_t>(ScaleY(y1));
  state.KoorVx2 = static_cast<std::int16_t>(ScaleX(x2));
  state.KoorVy2 = static_cast<std::int16_t>(ScaleY(y2));
}

void DrawPanelAtCorners(unsigned face) {
  DrawPanel(state.KoorVx1, state.KoorVy1, state.KoorVx2, state.KoorVy2, kPanelBevel, OutBold, true,
            face);
}

// A line centred at design x 320, on screen line y.
void SplashLineAt(int y, std::string_view text, int letters, int background) {
  PutBoltText(ScaleX(320), y, text, static_cast<unsigned>(letters),
              static_cast<unsigned>(background));
}

void SplashLine(int design_y, std::string_view text, int letters, int background) {
  SplashLineAt(ScaleY(design_y), text, letters, background);
}

// Where the lower panel's lines stand: "Авторы:", the authors 12 apart
// from design y 220, and the configured line. On a screen of fewer lines
// the authors keep a blank line between them (CGA's 200 lines would put
// them 7 lines apart, into each other), so the lines may reach lower.
std::vector<int> LowerPanelLinesY(const Edition& ed) {
  std::vector<int> ys{ScaleY(205)};
  int design_y = 220;
  for (std::size_t i = 0; i < ed.splash_authors.size(); ++i, design_y += 12)
    ys.push_back(LineBelowY(design_y, ys.back()));
  ys.push_back(LineBelowY(ed.splash_autor_y, ys.back()));
  return ys;
}

// Text that stands on black in the two-colour rendering (the lower
// panel's face and the work area) is drawn in white there, or it would
// not be seen.
class WhiteLettersOnBlack {
 public:
  WhiteLettersOnBlack() : kept_(state.Num_Reg) { state.Num_Reg = 1; }
  ~WhiteLettersOnBlack() { state.Num_Reg = kept_; }

 private:
  std::int16_t kept_;
};

void WaitForKeyWithSaver() {
  do {
    state.OldTime = Time();
    state.QuitStar = false;
    Waiting();
    if (state.QuitStar) KillBuf();
  } while (!crt::KeyPressed());
  KillBuf();
}

void WaitForKeyOrClick() {
  MouseForgetClicks();
  while (!MouseButtonDown() && !crt::KeyPressed()) crt::WaitForInput(-1);
  KillBuf();
}

}  // namespace

void zastavka() {
  const Edition& ed = edition();
  DrawIndicator(0, 0, graph::GetMaxX(), graph::GetMaxY(), 5);

  SetPanelCorners(150, 75, 490, 180);
  DrawPanelAtCorners(static_cast<unsigned>(ed.splash_upper_face));
  SplashLine(95, "Компьютерный"_cp, ed.splash_title_letters, graph::LightRed);
  SplashLine(115, "учебно - методический"_cp, ed.splash_title_letters, graph::LightRed);
  SplashLine(135, "комплекс"_cp, ed.splash_title_letters, graph::LightRed);
  SplashLine(155, state.subj, graph::Yellow, graph::LightRed);

  // The panel grows where its lines reach lower: its face holds the last
  // line's letters, which stand from 4 lines above the line's y to 3 below.
  const std::vector<int> lines_y = LowerPanelLinesY(ed);
  SetPanelCorners(170, 190, 470, ed.splash_lower_y2);
  const int last_letters_bottom = lines_y.back() + gfx::kGlyphHeight / 2 - 1;
  state.KoorVy2 =
      static_cast<std::int16_t>(std::max<int>(state.KoorVy2, last_letters_bottom + kPanelBevel));
  DrawPanelAtCorners(graph::LightBlue);
  {
    const WhiteLettersOnBlack on_black;
    std::size_t line = 0;
    SplashLineAt(lines_y[line++], "Авторы:"_cp, graph::Yellow, graph::LightBlue);
    for (const std::string_view author : ed.splash_authors)
      SplashLineAt(lines_y[line++], author, graph::Yellow, graph::LightBlue);
    SplashLineAt(lines_y[line], state.Autor, graph::Yellow, graph::LightBlue);
    SplashLine(320, "Hажмите любую клавишу..."_cp, ed.splash_prompt_letters, graph::White);
  }

  if (ed.screen_saver)
    WaitForKeyWithSaver();
  else
    WaitForKeyOrClick();
}

}  // namespace tiva
