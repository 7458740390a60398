#pragma once
// The student viewer tiva_usr: it copies the material file "v0.dan" from
// the directory the teacher's console fills for this computer (named by
// PATH in tiva_usr.cfg) into the current directory through the command
// interpreter, and shows the copy page by page.
//
// Its state lives once for the whole run in `state`, under the program's
// own names. The toolkit's console state is not this program's: only the
// text-mode viewer, which the console shares with it, takes its unused
// arguments from there.

#include <cstdint>
#include <string>
#include <string_view>

#include "core/short_string.h"

namespace student {

struct StudentState {
  // The directory of this computer's material, upper-cased; empty when
  // tiva_usr.cfg has no PATH line.
  rtl::String PathInst;
  int D = 0;  // graphics driver, as detected (3 for an EGA and a VGA)
  int M = 0;  // graphics mode
  // 1 while the material is shown; the graphics viewer sets 10 to end the
  // program, the text-mode viewer leaves 3.
  std::int16_t M1 = 0;
};

extern StudentState state;

// Reads tiva_usr.cfg of the current directory into state.PathInst. Without
// the file the program says so and ends with exit code 0; a PATH that the
// copy could not use as one path ends it with exit code 1.
void Install();

// " /C copy " + path + "\v0.dan": the copy into the current directory.
std::string CommandTail(std::string_view path);

// What keeps a PATH value from standing whole in the copy's command line,
// for the person who wrote tiva_usr.cfg (CP866); empty when nothing does.
std::string PathProblem(std::string_view path);

// Runs the copy through the command interpreter of COMSPEC; true when the
// interpreter reports the file copied. An interpreter that cannot be
// started ends the program with exit code 1.
bool COPYYY();

// Fetches the material: clears the screen, copies, and opens the local
// "v0.dan". After a failed copy an earlier "v0.dan" is offered with a
// note that the copy failed; without one the viewer waits a second and
// tries again. False when the student leaves with Esc instead.
bool FetchMaterial();

// The graphics path: fetch, the material in the frame page by page, and the
// closing panel, where Enter fetches and shows it again and any other key
// sets M1 to 10.
void crt_ppp();

// The closing panel of the graphics path.
void LIST();

// The text path of the two-colour screens: the material fetched and shown
// with the console's text-mode viewer, then back to graphics.
void ShowInTextMode();

// Ends the program with one line on standard output, the graphics closed
// first so that the line gets there.
[[noreturn]] void EndWithLine(std::string_view line, int exit_code);

// Fill and text settings of the viewer's graphics: the fill black on the
// two-colour modes, text centred both ways. Set at start-up and again when
// graphics come back from the text screen.
void SetViewerGraphics();

// The whole program, from the drivers to the end; returns the exit code.
int RunStudentViewer();

}  // namespace student
