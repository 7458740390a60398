#include "toolkit/dialogs.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/cp866.h"
#include "core/runtime_error.h"
#include "gfx/font.h"
#include "gfx/graph.h"
#include "text/crt.h"
#include "text/keyboard.h"
#include "toolkit/bolt.h"
#include "toolkit/design_space.h"
#include "toolkit/edition.h"
#include "toolkit/key_wait.h"
#include "toolkit/panel.h"
#include "toolkit/pointer.h"
#include "toolkit/rendering.h"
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

// The box's margin: in two-colour rendering the box's white bevel would run
// into a white button behind it, so the box stands in a black margin.
int Margin() {
  return TwoColour() ? kTwoColourBoxMargin : 0;
}

void DrawBox() {
  if (TwoColour()) {
    const KeepColourAndFill keep;
    graph::SetFillStyle(graph::SolidFill, graph::Black);
    graph::Bar(state.KoorVx1 - Margin(), state.KoorVy1 - Margin(), state.KoorVx2 + Margin(),
               state.KoorVy2 + Margin());
  }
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

// The screen area under the box and its margin, kept while the box is
// shown.
class SavedBoxArea {
 public:
  SavedBoxArea()
      : x1_(state.KoorVx1 - Margin()),
        y1_(state.KoorVy1 - Margin()),
        x2_(state.KoorVx2 + Margin()),
        y2_(state.KoorVy2 + Margin()),
        image_(graph::ImageSize(x1_, y1_, x2_, y2_)) {
    graph::GetImage(x1_, y1_, x2_, y2_, image_.data());
  }
  void put_back() const { graph::PutImage(x1_, y1_, image_.data(), graph::NormalPut); }

 private:
  int x1_, y1_, x2_, y2_;
  std::vector<std::uint8_t> image_;
};

// Room for a message line in a box `width` pixels wide: the face inside
// the bevel less a margin, and for a line beside the bolts (9 pixels in
// from the bevel, of radius 5 at most) less the bolts too.
constexpr int kBevel = 4, kBoltInset = 9, kBoltRadius = 5, kLetterMargin = 4;
int MiddleLineRoom(int width) {
  return width - 2 * (kBevel + kLetterMargin);
}
int BoltLineRoom(int width) {
  return width - 2 * (kBevel + kBoltInset + kBoltRadius + kLetterMargin);
}

// The message in lines of at most `room` pixels, broken after words; a word
// wider than the room stands alone on its line.
std::vector<std::string> WrapOnWords(std::string_view text, int room) {
  std::vector<std::string> lines;
  std::string line;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find(' ', start);
    if (end == std::string_view::npos) end = text.size();
    const std::string_view word = text.substr(start, end - start);
    start = end + 1;
    if (word.empty()) continue;
    const std::string longer = line.empty() ? std::string(word) : line + " " + std::string(word);
    if (!line.empty() && graph::TextWidth(longer) > room) {
      lines.push_back(line);
      line = word;
    } else {
      line = longer;
    }
  }
  if (!line.empty()) lines.push_back(line);
  return lines;
}

// The lines a message takes in the box, and the box widened within the
// screen when a line is still wider than its room. A message that fits
// one line keeps it; a longer one is broken after words into two or three
// lines clear of the bolts.
std::vector<std::string> LayOutMessage(std::string_view message) {
  const int width = state.KoorVx2 - state.KoorVx1;
  std::vector<std::string> lines{std::string(message)};
  if (graph::TextWidth(message) > MiddleLineRoom(width)) {
    // As few lines as the room allows, and of them the evenest: the room
    // narrows while the message still takes as many lines.
    int room = BoltLineRoom(width);
    std::vector<std::string> wrapped = WrapOnWords(message, room);
    for (;;) {
      room -= gfx::kGlyphWidth;
      std::vector<std::string> narrower = WrapOnWords(message, room);
      if (room <= 0 || narrower.size() != wrapped.size()) break;
      wrapped = std::move(narrower);
    }
    if (wrapped.size() <= 3) lines = std::move(wrapped);
  }
  int widest = 0;
  for (const std::string& line : lines) widest = std::max(widest, graph::TextWidth(line));
  const int room = lines.size() == 1 ? MiddleLineRoom(width) : BoltLineRoom(width);
  if (widest > room) {
    const int grow = (widest - room + 1) / 2;
    state.KoorVx1 = static_cast<std::int16_t>(std::max(Margin(), state.KoorVx1 - grow));
    state.KoorVx2 =
        static_cast<std::int16_t>(std::min(graph::GetMaxX() - Margin(), state.KoorVx2 + grow));
  }
  return lines;
}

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
  const std::vector<std::string> lines = LayOutMessage(Message);
  const SavedBoxArea saved;
  DrawBox();
  // One line in the middle, two about it, three on the box's three lines.
  const int first_y = 168 - 9 * (static_cast<int>(lines.size()) - 1);
  for (std::size_t i = 0; i < lines.size(); ++i)
    BoxLine(first_y + 18 * static_cast<int>(i), lines[i]);
  crt::Delay(edition().stop_ms);
  saved.put_back();
}

}  // namespace tiva
