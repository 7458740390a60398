#pragma once
// The material viewers: the material file "v0.dan" of the current
// directory, 21 lines a page, PgDn and PgUp page forward and back, Esc
// ends with NumProc = kOutputModeScreen (back to the output-mode menu).

#include "core/short_string.h"
#include "toolkit/state.h"

namespace tiva {

// On the graphics screen, inside the console's frame, with the key hint in
// the frame's bottom band. The mouse edition also scrolls by single lines
// with Down and Up.
void crt_ppp();

// The keys of crt_ppp in the frame's bottom band: Esc, PgDn and PgUp in
// light red, what they do in yellow. Drawn with `erase`, the same texts in
// the band's cyan take it away.
void DrawKeyHint(bool erase);

// The window inside the frame where crt_ppp shows the material, emptied
// in the fill colour.
void ClearMaterialWindow();

class MaterialPages;
// One page of crt_ppp: the window cleared and the page's 21 lines drawn,
// each as far as it fits in the window.
void DrawMaterialPage(const MaterialPages& pages);

// The text screen of crt_tiv: the page's window is the rows above the key
// box, the screen's full width; its last row stays empty.
constexpr int kTextPageColumns = 80, kTextPageRows = 22;
// The whole screen cleared, the key box drawn, the page's window set.
void OpenTextMaterialScreen();
// One page of crt_tiv in the page's window.
void DrawTextMaterialPage(const MaterialPages& pages);

// On the 80 × 25 text screen, with a box of key hints in the last three
// rows. The caller switches to the text screen before and back after. Only
// NumProc is used.
void crt_tiv(rtl::String& t0, mas& z0, mas1& s0, int16& NumProc);

}  // namespace tiva
