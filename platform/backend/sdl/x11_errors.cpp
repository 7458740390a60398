/*
 * Swaps in an Xlib error handler that drops one harmless error and hands the rest to the handler
 * it replaced.
 */
#include "backend/sdl/x11_errors.h"

#include <X11/Xlib.h>
#include <X11/Xproto.h>

namespace backend {
namespace {

XErrorHandler previous_handler = nullptr;

int ForgiveGoneWindow(Display* display, XErrorEvent* error) {
  if (error->error_code == BadWindow && error->request_code == X_SendEvent) return 0;
  return previous_handler != nullptr ? previous_handler(display, error) : 0;
}

}  // namespace

void ForgiveEventsSentToGoneWindows() {
  const XErrorHandler replaced = XSetErrorHandler(ForgiveGoneWindow);
  // A repeated call gets this handler itself back; saving that would make it call itself without
  // end.
  if (replaced != ForgiveGoneWindow) previous_handler = replaced;
}

}  // namespace backend
