// Key decoding of the window. Printable characters arrive as text input;
// key presses give the keys that type nothing: Enter, Esc, Backspace, Tab,
// the function and cursor keys (with their Shift, Ctrl and Alt codes where
// DOS has them), Ctrl with a letter (codes 1 to 26) and Alt with a letter
// or digit (extended codes). Text typed while Ctrl or the left Alt is held
// is left out, since those keys were already given as codes.

#include "backend/sdl/sdl_keys.h"

#include <string_view>

#include "core/cp866.h"
#include "text/keyboard.h"

namespace backend {
namespace {

// Extended codes of Alt with the letters a..z.
constexpr unsigned char kAltLetter[26] = {30, 48, 46, 32, 18, 33, 34, 35, 23, 36, 37, 38, 50,
                                          49, 24, 25, 16, 19, 31, 20, 22, 47, 17, 45, 21, 44};

struct Extended {
  unsigned char plain, ctrl;
};

// The cursor block; 0 where Ctrl gives no code of its own.
bool cursor_key(SDL_Keycode key, bool numlock, Extended& out) {
  switch (key) {
    case SDLK_HOME:
      out = {71, 119};
      return true;
    case SDLK_UP:
      out = {72, 0};
      return true;
    case SDLK_PAGEUP:
      out = {73, 132};
      return true;
    case SDLK_LEFT:
      out = {75, 115};
      return true;
    case SDLK_RIGHT:
      out = {77, 116};
      return true;
    case SDLK_END:
      out = {79, 117};
      return true;
    case SDLK_DOWN:
      out = {80, 0};
      return true;
    case SDLK_PAGEDOWN:
      out = {81, 118};
      return true;
    case SDLK_INSERT:
      out = {82, 0};
      return true;
    case SDLK_DELETE:
      out = {83, 0};
      return true;
    default:
      break;
  }
  if (numlock) return false;  // the keypad types digits then
  switch (key) {
    case SDLK_KP_7:
      out = {71, 119};
      return true;
    case SDLK_KP_8:
      out = {72, 0};
      return true;
    case SDLK_KP_9:
      out = {73, 132};
      return true;
    case SDLK_KP_4:
      out = {75, 115};
      return true;
    case SDLK_KP_6:
      out = {77, 116};
      return true;
    case SDLK_KP_1:
      out = {79, 117};
      return true;
    case SDLK_KP_2:
      out = {80, 0};
      return true;
    case SDLK_KP_3:
      out = {81, 118};
      return true;
    case SDLK_KP_0:
      out = {82, 0};
      return true;
    case SDLK_KP_PERIOD:
      out = {83, 0};
      return true;
    default:
      return false;
  }
}

// F1..F10 give 59..68; Shift, Ctrl and Alt move them to 84, 94 and 104.
// F11 and F12 give 133 and 134, and 135, 137, 139 onwards.
bool function_key(SDL_Keycode key, Uint16 mod, unsigned char& code) {
  const int shift = (mod & KMOD_SHIFT) ? 1 : 0;
  const int ctrl = (mod & KMOD_CTRL) ? 1 : 0;
  const int alt = (mod & KMOD_ALT) ? 1 : 0;
  if (key >= SDLK_F1 && key <= SDLK_F10) {
    const int n = key - SDLK_F1;
    code = static_cast<unsigned char>(alt ? 104 + n : ctrl ? 94 + n : shift ? 84 + n : 59 + n);
    return true;
  }
  if (key == SDLK_F11 || key == SDLK_F12) {
    const int n = key - SDLK_F11;
    code = static_cast<unsigned char>(alt ? 139 + n : ctrl ? 137 + n : shift ? 135 + n : 133 + n);
    return true;
  }
  return false;
}

}  // namespace

void QueueKeyDown(const SDL_KeyboardEvent& event) {
  const SDL_Keycode key = event.keysym.sym;
  const Uint16 mod = event.keysym.mod;
  const bool ctrl = mod & KMOD_CTRL;
  const bool alt = mod & KMOD_LALT;
  unsigned char code = 0;
  Extended cursor{};
  if (function_key(key, mod, code)) {
    crt::PushExtended(code);
  } else if (cursor_key(key, mod & KMOD_NUM, cursor)) {
    crt::PushExtended(ctrl && cursor.ctrl ? cursor.ctrl : cursor.plain);
  } else if (key == SDLK_RETURN || key == SDLK_KP_ENTER) {
    crt::PushChar(ctrl ? 10 : crt::key::kEnter);
  } else if (key == SDLK_ESCAPE) {
    crt::PushChar(crt::key::kEsc);
  } else if (key == SDLK_BACKSPACE) {
    crt::PushChar(ctrl ? 127 : crt::key::kBackspace);
  } else if (key == SDLK_TAB) {
    if (mod & KMOD_SHIFT) {
      crt::PushExtended(15);
    } else {
      crt::PushChar(crt::key::kTab);
    }
  } else if (key >= SDLK_a && key <= SDLK_z && (ctrl || alt)) {
    if (alt) {
      crt::PushExtended(kAltLetter[key - SDLK_a]);
    } else {
      crt::PushChar(static_cast<unsigned char>(key - SDLK_a + 1));
    }
  } else if (alt && key >= SDLK_1 && key <= SDLK_9) {
    crt::PushExtended(static_cast<unsigned char>(120 + (key - SDLK_1)));
  } else if (alt && key == SDLK_0) {
    crt::PushExtended(129);
  }
}

void QueueTypedText(const char* utf8) {
  if (SDL_GetModState() & (KMOD_CTRL | KMOD_LALT)) return;
  const std::string_view text(utf8);
  std::size_t pos = 0;
  while (pos < text.size()) {
    const int byte = rtl::unicode_to_cp866(rtl::decode_utf8(text, pos));
    // Characters the code page lacks cannot be typed.
    if (byte > 0) crt::PushChar(static_cast<unsigned char>(byte));
  }
}

}  // namespace backend
