// The splash screen: the kit's name and the subject in the upper panel,
// the authors in the lower one, and the prompt; it waits for a key (in an
// edition with a mouse also for a click). The key that ends it, keys typed
// ahead and a key that ended the screen saver are all thrown away.

#include "console/console.h"
#include "core/cp866.h"
#include "gfx/graph.h"
#include "text/crt.h"
#include "toolkit/bolt.h"
#include "toolkit/design_space.h"
#include "toolkit/key_wait.h"
#include "toolkit/panel.h"
#include "toolkit/pointer.h"
#include "toolkit/rendering.h"
#include "toolkit/state.h"

namespace tiva {

using namespace rtl::literals;

namespace {

void SetPanelCorners(int x1, int y1, int x2, int y2) {
  state.KoorVx1 = static_cast<std::int16_t>(ScaleX(x1));
  state.KoorVy1 = static_cast<std::int16_t>(ScaleY(y1));
  state.KoorVx2 = static_cast<std::int16_t>(ScaleX(x2));
  state.KoorVy2 = static_cast<std::int16_t>(ScaleY(y2));
}

void DrawPanelAtCorners(unsigned face) {
  DrawPanel(state.KoorVx1, state.KoorVy1, state.KoorVx2, state.KoorVy2, 4, OutBold, true, face);
}

// A line centred at design x 320.
void SplashLine(int design_y, std::string_view text, int letters, int background) {
  PutBoltText(ScaleX(320), ScaleY(design_y), text, static_cast<unsigned>(letters),
              static_cast<unsigned>(background));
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
  while (!MouseButtonDown() && !crt::KeyPressed()) crt::Delay(kPollRestMs);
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

  SetPanelCorners(170, 190, 470, ed.splash_lower_y2);
  DrawPanelAtCorners(graph::LightBlue);
  {
    const WhiteLettersOnBlack on_black;
    SplashLine(205, "Авторы:"_cp, graph::Yellow, graph::LightBlue);
    int y = 220;
    for (const std::string_view author : ed.splash_authors) {
      SplashLine(y, author, graph::Yellow, graph::LightBlue);
      y += 12;
    }
    SplashLine(ed.splash_autor_y, state.Autor, graph::Yellow, graph::LightBlue);
    SplashLine(320, "Hажмите любую клавишу..."_cp, ed.splash_prompt_letters, graph::White);
  }

  if (ed.screen_saver)
    WaitForKeyWithSaver();
  else
    WaitForKeyOrClick();
}

}  // namespace tiva
