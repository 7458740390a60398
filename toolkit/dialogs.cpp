#include "toolkit/dialogs.h"

#include <vector>

#include "core/cp866.h"
#include "core/runtime_error.h"
#include "gfx/graph.h"
#include "text/crt.h"
#include "text/keyboard.h"
#include "toolkit/bolt.h"
#include "toolkit/design_space.h"
#include "toolkit/edition.h"
#include "toolkit/key_wait.h"
#include "toolkit/panel.h"
#include "toolkit/pointer.h"
#include "toolkit/state.h"
#include "toolkit/window_close.h"

namespace tiva {

using namespace rtl::literals;

namespace {

// The box's corners, from design x 180..460 and y 135..201.
void ComputeBox() {
  state.KoorVx1 = static_cast<std::int16_t>(ScaleX(180));
  state.KoorVy1 = static_cast<std::int16_t>(ScaleY(135));
  state.KoorVx2 = static_cast<std::int16_t>(ScaleX(460));
  state.KoorVy2 = static_cast<std::int16_t>(ScaleY(201));
}

void DrawBox() {
  DrawPanel(state.KoorVx1, state.KoorVy1, state.KoorVx2, state.KoorVy2, 4, OutBold, true,
            graph::LightRed);
}

// Line of the box at design y, centred on the box whatever the screen
// under it left: a screen that writes its own lines from their left end
// (the student table) would otherwise have the line begin at the box's
// middle and run out of it. In two-colour rendering the face is white and
// letters follow Num_Reg: the line is drawn in black whatever the screen
// left there (a mark just set leaves it at 1). The screen gets its
// settings back.
void BoxLine(int design_y, std::string_view text) {
  const std::int16_t letters = state.Num_Reg;
  graph::TextSettingsType justification;
  graph::GetTextSettings(justification);
  state.Num_Reg = 0;
  graph::SetTextJustify(graph::CenterText, graph::CenterText);
  PutBoltText(ScreenCentreX(), ScaleY(design_y), text, graph::Yellow, graph::LightRed);
  graph::SetTextJustify(justification.horiz, justification.vert);
  state.Num_Reg = letters;
}

// The screen area under the box, kept while the box is shown.
class SavedBoxArea {
 public:
  SavedBoxArea()
      : x_(state.KoorVx1),
        y_(state.KoorVy1),
        image_(graph::ImageSize(state.KoorVx1, state.KoorVy1, state.KoorVx2, state.KoorVy2)) {
    graph::GetImage(state.KoorVx1, state.KoorVy1, state.KoorVx2, state.KoorVy2, image_.data());
  }
  void put_back() const { graph::PutImage(x_, y_, image_.data(), graph::NormalPut); }

 private:
  int x_, y_;
  std::vector<std::uint8_t> image_;
};

// Whether the answer in the exit box is yes, no, or neither yet.
enum class Answer { kYes, kNo, kNone };

Answer ReadExitAnswer() {
  const unsigned char key = ReadConsoleKey();
  switch (key) {
    case 'Y':
    case 'y':
    case crt::key::kEnter:
      return Answer::kYes;
    case 'N':
    case 'n':
    case crt::key::kEsc:
      return Answer::kNo;
    case 0:
      // An extended key is one key, not two: its code is not an answer.
      crt::ReadKey();
      return Answer::kNone;
    default:
      return Answer::kNone;
  }
}

}  // namespace

void Exit_on_F10() {
  // A close of the window while the question is open is no answer.
  const ExitQuestionOnClose close_is_no_answer;
  int pointer_x = 0, pointer_y = 0, buttons = 0;
  if (edition().mouse) {
    MouseRead(pointer_x, pointer_y, buttons);
    MouseHide();
  }
  ComputeBox();
  const SavedBoxArea saved;
  DrawBox();
  BoxLine(150, "Вы действительно хотите"_cp);
  BoxLine(168, edition().exit_question_line2);
  BoxLine(186, "(Y/N)");
  for (;;) {
    const Answer answer = ReadExitAnswer();
    if (answer == Answer::kYes) {
      graph::CloseGraph();
      rtl::Halt(0);
    }
    if (answer == Answer::kNo) break;
  }
  saved.put_back();
  if (edition().mouse) {
    MouseMove(pointer_x, pointer_y);
    MouseShow();
  }
}

void Send_Info() {
  ComputeBox();
  DrawBox();
  BoxLine(150, "Внимание!!!"_cp);
  BoxLine(168, "Идет пересылка..."_cp);
}

void Stop(std::string_view Message) {
  ComputeBox();
  const SavedBoxArea saved;
  DrawBox();
  BoxLine(168, Message);
  crt::Delay(edition().stop_ms);
  saved.put_back();
}

}  // namespace tiva
