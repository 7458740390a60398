#pragma once
// Host keys of the window as DOS key codes, into the type-ahead queue:
// keys that type a character come as text (converted to code page 866),
// the others as their DOS codes (extended keys as 0 and the code).

#include <SDL.h>

namespace backend {

void QueueKeyDown(const SDL_KeyboardEvent& event);
void QueueTypedText(const char* utf8);

}  // namespace backend
