#pragma once
// The console's state. Every screen of the selection dialogue, every
// dialog box and every output procedure reads and writes these variables
// and nothing else passes between them: a screen learns where to go next
// from NumProc, the chooser records the selection in z0, s0, t0, and so on.
// The names are the console's own throughout. Arrays keep their declared
// index ranges (z0[1..24], Coord[1..25], ...) and stop the program with a
// range error when indexed outside them.
//
// The state lives once for the whole run in `state`; tests start afresh
// with ResetState(). Open text files are kept apart in `files`, since a
// file is opened and closed within the operation that uses it and is not
// part of what a test resets.

#include <cstdint>
#include <vector>

#include "core/checked.h"
#include "core/short_string.h"
#include "dos/text_file.h"
#include "toolkit/controls.h"
#include "toolkit/screen_numbers.h"

namespace tiva {

using int16 = std::int16_t;
using word = std::uint16_t;

using mas = rtl::Array<int16, 1, 24>;  // per-problem marks
using mas1 = rtl::Array<int16, 1, 8>;  // per-section marks

// One student of a group: name, difficulty level, computer.
struct Scool_Ch {
  rtl::ShortString<20> Fio;
  int16 Sloj = 0;
  rtl::String PC_Scooler;
};

// The screen rectangle of one menu button: top-left and bottom-right.
struct ButtonRect {
  int16 X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
};
using ButtonsCoord = rtl::Array<ButtonRect, 1, 25>;

using Captions = rtl::Array<rtl::ShortString<30>, 1, 25>;

// Every variable of the console's state is here under its name, also those
// that nothing uses now: JFor, f, ForEkran, s1..s8 and bmw, and the files
// f1, f2, f3 and Sl_F. The code that used them keeps locals of its own (the
// assembly its table of sections, the viewers their line counters, each
// reader its own file), which cannot leak from one screen to the next.
struct ConsoleState {
  // --- The dialogue ---
  // The screen that runs next: one of toolkit/screen_numbers.h.
  int16 NumProc = kTopicsScreen;
  bool Quit = false;         // ends the chooser loop
  bool QuitStar = false;     // the last key wait ran the screen saver
  std::int32_t OldTime = 0;  // start, in seconds since midnight, of the current key wait
  int16 TimeDelay = 300;     // idle seconds before the screen saver starts
  int16 NumOfTema = 0;       // the chosen topic, 1-based
  // The chosen topic's number as text, "0" while none is chosen. The
  // edition gives its width (Edition::t0_chars).
  rtl::String t0 = "0";
  Captions NameOfTema;              // captions of the topic menu
  Captions NameOfArrow;             // captions of every other menu
  mas z0;                           // problem marks: 1 chosen, 0 not
  mas1 s0;                          // section marks: 1 include, 0 not
  int16 NumListOn = 0;              // 0 printouts get page numbers, 1 they do not
  int16 Num_Of_List = 0;            // number of the first numbered page
  int16 PunktOn = 0;                // 1 insert the section titles, 2 do not
  int16 IFor = 0, JFor = 0, T = 0;  // shared loop counters (T also counts computers)
  rtl::ShortString<3> FNumTema;     // "a" + t0: stem of the topic's bank files
  rtl::ShortString<8> File_Name;    // FNumTema + ".naz"
  bool JustIO = false;              // the typed number of an entry is not yet valid

  // --- Configuration ---
  int16 User_Kol = 0;    // student computers, numbered 0 .. User_Kol - 1
  rtl::String subj;      // "по " + the declined subject
  rtl::String Autor;     // the configured author line
  rtl::String PathInst;  // common beginning of the student computers' directories

  // --- Graphics and screen ---
  // The graphics driver as detected (1 CGA, 3 EGA, also for a VGA, 7
  // Hercules), or the error code after a failed start; and its mode, where
  // 0 and 4 select the two-colour rendering.
  int D = 0;
  int M = 0;
  word Size = 0;                    // byte size of Arrow
  std::vector<std::uint8_t> Arrow;  // the screen square under the menu arrow
  word X_Arrow = 0, Y_Arrow = 0;    // tip of the menu arrow
  int16 Interval = 0;               // arrow step and button pitch of the current menu
  Button Our;                       // the working button of the menus
  ButtonsCoord Coord;               // rectangles of the current menu's buttons
  int16 Num_Reg = 0;      // two-colour rendering: PutBoltText letters white while 1, black while 0
  int16 Num_of_Driv = 0;  // two-colour rendering: 1 when the last panel face was white
  int16 KoorVx1 = 0, KoorVy1 = 0, KoorVx2 = 0, KoorVy2 = 0;  // corners of the panel or box drawn

  // --- Output and distribution ---
  rtl::ShortString<80> zap;  // one line of the material
  rtl::ShortString<6> f;     // working file-name piece of the assembly
  char ch1 = 0;              // last key of the viewers and printers
  int16 ForEkran = 0;        // line counter of the viewers
  int16 s1 = 0, s2 = 0, s3 = 0, s4 = 0, s5 = 0, s6 = 0, s7 = 0, s8 = 0;  // assembly
  int16 n = 0, Print = 0;                    // printers' counter and flag
  rtl::String st, PathFinder;                // a computer's number as text, its material file
  rtl::Array<rtl::String, 1, 24> Number_PC;  // per-problem computer numbers
  int16 Num_of_Group = 0;                    // the student group
  rtl::Array<int16, 1, 24> Level_Sloj;       // difficulty level per problem
  rtl::Array<int16, 1, 24> Level2_Sloj;      // per-problem flag of the individual assignment
  rtl::Array<Scool_Ch, 1, 20> Dif_Scooler;   // the students of the current group
  rtl::ShortString<15> fio;                  // group number as text
  rtl::String Ima_File;                      // group or difficulty file name
  bool Quqa = false;                         // individual assignment
  int16 O = 0, TT = 0, TT2 = 0, bmw = 0, tt3 = 0, X16 = 0;  // individual assignment
  word Off_Smeh = 0;                         // working problem index of the individual assignment
  char c = 0;                                // last key of the table editors
  int16 CoordInCaseX = 0, CoordInCaseY = 0;  // edit cell of the table editors
};

// The console's text files, open only within the operation that uses them.
struct ConsoleFiles {
  dos::TextFile f0;              // the problem-name file
  dos::TextFile f1, f2, f3, f4;  // bank files and the material file
  dos::TextFile Sl_F;            // the difficulty or group file
};

extern ConsoleState state;
extern ConsoleFiles files;

// Puts every variable of `state` back to its start value.
void ResetState();

}  // namespace tiva
