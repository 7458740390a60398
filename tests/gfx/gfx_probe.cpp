// A small graphics program of the tests, run as a child process in the
// headless screen or in a real window. Reports go to standard output
// directly, one line each, whatever device the screen is:
//   scene      draws the test scene, then reports every key byte until Esc
//   clock      reports the platform's clock before and after a key
//   mouse      shows the pointer and reports every change of the mouse
//              until Esc, looking at it every 5 ms as the console's waits do
//   closekey   the scene, with Esc as the key a close of the window types,
//              then reports every key byte until Esc
//   echo       reads a number at text cell 40, 12 over a black box, twice
//   textmode   the scene, the text screen with a line, graphics again
//   saver      after a key, the screen saver's loop on page 1 until a key,
//              then page 0 again until two more keys
//   sound      five tones of 200 ms on the speaker, then silence
//   handover   reads a line on the text screen, shows it in graphics until
//              a key, and writes it on the text screen again
//   hooks      the scene with an exit hook that reports "exit hooks ran"
//   killed     the hooks' scene, killed (SIGTERM) by a child of its own
//              0.2 s after it starts waiting for keys
//   sleeps     waits for input 700 ms at a time and reports the clock each
//              time it wakes, and each key byte until Esc
#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/cp866.h"
#include "core/runtime_error.h"
#include "dos/clock.h"
#include "dos/random.h"
#include "gfx/graph.h"
#include "gfx/mouse.h"
#include "scene.h"
#include "text/console_io.h"
#include "text/crt.h"
#include "text/keyboard.h"

namespace {

using namespace rtl::literals;

void report(const std::string& line) {
  std::printf("%s\n", line.c_str());
  std::fflush(stdout);
}

void start_graphics() {
  int driver = graph::Detect, mode = 0;
  graph::InitGraph(driver, mode, "");
  const int result = graph::GraphResult();
  if (result != graph::grOk) {
    report("InitGraph: " + graph::GraphErrorMsg(result));
    std::exit(1);
  }
  report("graphics " + std::to_string(driver) + " " + std::to_string(mode) + " " +
         std::to_string(graph::GetMaxX()) + "x" + std::to_string(graph::GetMaxY()));
}

void report_keys_until_esc() {
  for (;;) {
    const auto byte = static_cast<unsigned char>(crt::ReadKey());
    report("key " + std::to_string(byte));
    if (byte == 27) return;
  }
}

void scene() {
  start_graphics();
  gfx_test::DrawScene();
  report_keys_until_esc();
  graph::CloseGraph();
  report("closed");
}

void scene_with_close_key() {
  crt::SetCloseKey(crt::Key{27, 0});
  scene();
}

void clock_across_key() {
  start_graphics();
  report("before " + std::to_string(dos::NowMs()));
  crt::ReadKey();
  report("after " + std::to_string(dos::NowMs()));
}

void sleeps() {
  start_graphics();
  for (;;) {
    if (!crt::WaitForInput(700)) {
      report("woke " + std::to_string(dos::NowMs()));
      continue;
    }
    const auto byte = static_cast<unsigned char>(crt::ReadKey());
    report("key " + std::to_string(byte) + " at " + std::to_string(dos::NowMs()));
    if (byte == 27) return;
  }
}

void mouse_changes() {
  start_graphics();
  gfx_test::DrawScene();
  mouse::Show();
  int last_x = -1, last_y = -1, last_buttons = -1;
  for (;;) {
    if (crt::KeyPressed() && crt::ReadKey() == 27) return;
    int x = 0, y = 0, buttons = 0;
    mouse::Read(x, y, buttons);
    if (x == last_x && y == last_y && buttons == last_buttons) {
      crt::Delay(5);
      continue;
    }
    report("mouse " + std::to_string(x) + " " + std::to_string(y) + " " + std::to_string(buttons));
    last_x = x;
    last_y = y;
    last_buttons = buttons;
  }
}

void echo() {
  start_graphics();
  graph::SetFillStyle(graph::SolidFill, graph::White);
  graph::Bar(0, 0, graph::GetMaxX(), graph::GetMaxY());
  crt::TextColor(15);
  // Twice, as the console asks for a page number on each visit, drawing
  // its black box afresh over what was typed the time before.
  for (int visit = 0; visit < 2; ++visit) {
    graph::SetFillStyle(graph::SolidFill, graph::Black);
    graph::Bar(303, 150, 347, 169);
    crt::GotoXY(40, 12);
    int number = 0;
    crt::ReadLn(number);
    report("number " + std::to_string(number));
  }
  crt::ReadKey();
}

void textmode() {
  start_graphics();
  gfx_test::DrawScene();
  crt::ReadKey();
  graph::RestoreCrtMode();
  crt::TextColor(15);
  crt::TextBackground(1);
  crt::ClrScr();
  crt::WriteLn("Текстовый экран"_cp);
  crt::ReadKey();
  graph::SetGraphMode(graph::GetGraphMode());
  report("mode " + std::to_string(graph::GetGraphMode()));
  crt::ReadKey();
}

void saver() {
  start_graphics();
  gfx_test::DrawScene();
  crt::ReadKey();
  graph::SetActivePage(1);
  graph::SetVisualPage(1);
  graph::ClearViewPort();
  // A ring of 20 bolts: each step erases the oldest and draws a new one.
  int xasp = 0, yasp = 0;
  graph::GetAspectRatio(xasp, yasp);
  graph::PointType slots[20] = {};
  long steps = 0;
  while (!crt::KeyPressed()) {
    graph::PointType& slot = slots[steps % 20];
    graph::SetFillStyle(graph::SolidFill, graph::Black);
    graph::SetColor(graph::Black);
    graph::FillEllipse(slot.x, slot.y, 5, 5 * xasp / yasp);
    slot = {static_cast<int>(dos::Random(640)), static_cast<int>(dos::Random(350))};
    gfx_test::DrawBolt(slot.x, slot.y);
    ++steps;
  }
  report("steps " + std::to_string(steps));
  graph::ClearViewPort();
  graph::SetActivePage(0);
  graph::SetVisualPage(0);
  crt::ReadKey();
  crt::ReadKey();
}

void sound() {
  for (unsigned hz : {250, 150, 200, 100, 300}) {
    crt::Sound(hz);
    crt::Delay(200);
  }
  crt::NoSound();
  report("silent");
}

void handover() {
  crt::Write("Name: ");
  const std::string name = crt::ReadLine();
  start_graphics();
  graph::SetTextJustify(graph::CenterText, graph::CenterText);
  graph::OutTextXY(graph::GetMaxX() / 2, graph::GetMaxY() / 2, name);
  crt::ReadKey();
  graph::CloseGraph();
  crt::WriteLn("Shown: ", name);
  crt::ReadLn();
}

}  // namespace

int main(int argc, char** argv) {
  const std::string_view command = argc > 1 ? argv[1] : "";
  if (command == "scene") scene();
  if (command == "closekey") scene_with_close_key();
  if (command == "clock") clock_across_key();
  if (command == "sleeps") sleeps();
  if (command == "mouse") mouse_changes();
  if (command == "echo") echo();
  if (command == "textmode") textmode();
  if (command == "saver") saver();
  if (command == "sound") sound();
  if (command == "handover") handover();
  if (command == "hooks" || command == "killed") {
    rtl::AddExitHook([] { report("exit hooks ran"); });
    if (command == "killed" && ::fork() == 0) {
      ::usleep(200000);
      ::kill(::getppid(), SIGTERM);
      ::_exit(0);
    }
    scene();
  }
  return 0;
}
