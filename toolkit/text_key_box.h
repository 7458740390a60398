#pragma once
// The framed key hint of the text-mode screens (the viewer's and the
// printer's): the whole screen cleared, a box of three rows at the bottom
// whose middle row names the keys.

#include <string_view>

namespace tiva {

// keys: the 78 characters of the box's middle row, its two side bars
// included. Leaves the whole screen as the window.
void DrawTextKeyBox(std::string_view keys);

}  // namespace tiva
