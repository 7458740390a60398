/*
 * Runs the same sheet-by-sheet dialogue on the text screen, using nested text windows to keep the
 * key hints in place. PrintSheet advances the file and the caller's Num_Of_List, while state.n
 * counts the sheets asked for.
 */
#include "core/cp866.h"
#include "text/console_io.h"
#include "text/crt.h"
#include "text/keyboard.h"
#include "toolkit/material/material_file.h"
#include "toolkit/printer/printed_sheet.h"
#include "toolkit/printer/printers.h"
#include "toolkit/text_key_box.h"

namespace tiva {
namespace {
using namespace rtl::literals;

constexpr std::string_view kBoxKeys =
    "│         RETURN - начало печати.              ESC - отмена печати.          │"_cp;

// Waits for Enter: a line is read, what was typed before it is dropped.
void AskForThePrinter() {
  crt::Window(1, 1, 80, 25);
  crt::ClrScr();
  crt::Window(15, 10, 80, 13);
  crt::WriteLn("          Подготовьте пpинтеp к печати  "_cp);
  crt::WriteLn();
  crt::WriteLn("           и нажмите клавишу RETURN.    "_cp);
  crt::ReadLn();
}

void DrawKeyBox() {
  // Order matters: the box drawing clears the whole screen and leaves it as the window. Narrowing
  // to rows 1 to 20 afterwards keeps later ClrScr calls off the box.
  DrawTextKeyBox(kBoxKeys);
  crt::Window(1, 1, 80, 20);
}

}  // namespace

void pof_tiv(rtl::String& /*t0*/, mas& /*z0*/, mas1& /*s0*/, int16& NumProc, int16& Num_Of_List) {
  dos::TextFile& material = files.f4;
  material.assign(kMaterialFile);
  material.reset();
  AskForThePrinter();
  DrawKeyBox();

  state.n = 1;
  state.Print = 0;
  do {
    crt::GotoXY(15, 10);
    crt::WriteLn("    Вставьте в принтер лист N "_cp, dos::fmt(state.n, 3));
    // Counted before the key is known: the prompt for sheet 1 leaves n at 2, and a key other than
    // Enter or Esc takes it back to 1.
    ++state.n;
    state.ch1 = crt::ReadKey();
    if (state.ch1 == crt::key::kEnter) {
      PrintSheet(material, Num_Of_List);
    } else if (state.ch1 == crt::key::kEsc) {
      DiscardRest(material);
    } else {
      // The same sheet is asked for again.
      crt::ClrScr();
      --state.n;
    }
  } while (state.ch1 != crt::key::kEsc && !material.eof());

  crt::ClrScr();
  material.close();
  // Back to the full screen first, so that the clearing also removes the key box.
  crt::Window(1, 1, 80, 25);
  crt::ClrScr();
  NumProc = kOutputModeScreen;
  state.ch1 = '0';
}

}  // namespace tiva
