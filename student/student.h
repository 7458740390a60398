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
#include "dos/running_program.h"

namespace tiva {
class MaterialPages;
}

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

// How a copy of the material went, as the student is told it.
enum class CopyResult {
  kCopied,
  kNotSent,      // the share answers, the material is not there yet
  kNotSetUp,     // no folder for this computer, or no drive for the share
  kUnreachable,  // the share does not answer, or the copy's time ran out
  kFailed,       // another failure, which the interpreter's words tell
  kStopped,      // the student pressed Esc
};

// A copy of the material by the command interpreter of COMSPEC, running
// while the viewer goes on drawing and reading keys. It has a time limit,
// the setting TIVA_COPY_SECONDS (10 by default); a copy that takes longer
// is ended and counts as a share that does not answer.
class MaterialCopy {
 public:
  // Starts the copy. An interpreter that cannot be started ends the
  // program with exit code 1: this computer's set-up needs mending, which
  // neither waiting nor an earlier copy helps.
  void start();
  // Waits for the copy at most `ms`; true when it is over (result()).
  bool wait(int ms);
  // Ends a copy that still runs; nothing half-written stays.
  void stop();
  bool running() const { return interpreter_.running(); }
  CopyResult result() const { return result_; }
  // What the interpreter said (CP866, CR LF).
  const std::string& said() const { return interpreter_.output(); }

 private:
  dos::RunningProgram interpreter_;
  std::int64_t deadline_ms_ = 0;
  CopyResult result_ = CopyResult::kFailed;
};

// The copy on the screen: a line saying that the material is being
// copied, the copy watched, and then the interpreter's words. Esc stops
// it (kStopped). Under the last try's words, these stay until the copy
// is done and then make way for the new ones.
CopyResult COPYYY(bool under_last_try = false);

// Clears the graphics page and the text cells, whichever is shown, so
// that the copy's words stand at the top.
void ClearScreens();

// What happened, in a sentence for the student that names this
// computer's folder by its DOS path; empty for a copy that worked.
std::string WhatHappened(CopyResult result);
// The same, short, for the line that marks earlier material as old.
std::string_view WhyOld(CopyResult result);

// Writes CP866 text on the text screen in lines that break between words
// (a path longer than a line breaks after a backslash).
void WriteWrapped(std::string_view text);

// Whether the local "v0.dan" can be opened.
bool LocalMaterialOpens();

// Reads one key, the code of an extended key with it; true for Esc.
bool EscRead();

// What the fetch brought.
enum class Fetched {
  kNew,      // the material copied just now
  kEarlier,  // the copy failed; an earlier copy is at hand
  kLeft,     // the student left with Esc
};

// Fetches the material: the copy on a cleared screen, then the local
// "v0.dan" opened. Without a local file the viewer says what happened and
// tries again every few seconds until the material comes or the student
// leaves with Esc. After a failed copy, `failed` tells how it went.
Fetched FetchMaterial(CopyResult& failed);

// Every few seconds while the viewer waits for new material.
constexpr int kRetryMs = 3000;

// PgDn and PgUp (the code of an extended key): the next or the previous
// page read; false for any other key.
bool TurnPage(tiva::MaterialPages& pages, unsigned char code);

// How a screen shows the material: a page, and the line that says it is
// the earlier material and why (`erase` takes the line away).
struct MaterialScreen {
  void (*draw_page)(const tiva::MaterialPages& pages);
  void (*mark_old)(CopyResult why, bool erase);
};

// The earlier material, drawn and marked old, paged with PgDn and PgUp
// while the copy is tried again every few seconds; true when new
// material has come, false for Esc.
bool ShowEarlierPages(tiva::MaterialPages& pages, CopyResult why, const MaterialScreen& screen);

// The graphics path: fetch, the material in the frame page by page, and the
// closing panel, where Enter fetches and shows it again and any other key
// sets M1 to 10. Earlier material is marked as old in the frame while the
// copy is tried again every few seconds; new material, once it comes,
// takes its place from its first page.
void crt_ppp();

// The closing panel of the graphics path.
void LIST();

// The text path of the two-colour screens: the material fetched and shown
// with the console's text-mode viewer, then back to graphics. Earlier
// material is marked as old in the row above the key box while the copy
// is tried again; new material, once it comes, goes to that viewer.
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
