#pragma once
// A message shown in a window until a key is pressed. The desktop's menu
// starts the kit's programs without a terminal, so a failure of "start"
// there would otherwise go unseen.

#include <string_view>

namespace classroom {

// Shows the UTF-8 `message` in a graphics window, wrapped to the screen's
// width, and waits for a key. Without a display nothing is shown.
void ShowInWindow(std::string_view message);

}  // namespace classroom
