// The closing panel of the graphics path: a light-red bolted panel with
// three yellow lines, laid out for a 640 × 350 screen.

#include "core/cp866.h"
#include "student/student.h"
#include "toolkit/bolt.h"
#include "toolkit/design_space.h"
#include "toolkit/panel.h"

namespace student {
namespace {
using namespace rtl::literals;

constexpr unsigned kFace = 12, kLetters = 14;

}  // namespace

void LIST() {
  tiva::DrawPanel(tiva::ScaleX(130), tiva::ScaleY(75), tiva::ScaleX(510), tiva::ScaleY(180), 4,
                  tiva::OutBold, true, kFace);
  const int x = tiva::ScreenCentreX();
  tiva::PutBoltText(x, tiva::ScaleY(100), "* * * Т И В А * * *"_cp, kLetters, kFace);
  tiva::PutBoltText(x, tiva::ScaleY(120), "Для выхода из режима просмотра нажмите Esc"_cp, kLetters,
                    kFace);
  tiva::PutBoltText(x, tiva::ScaleY(140), "Продолжение работы - клавиша Enter"_cp, kLetters, kFace);
}

}  // namespace student
