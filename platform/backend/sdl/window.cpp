#include "backend/sdl/window.h"

#include <errno.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "backend/sdl/sdl_keys.h"
#include "core/runtime_error.h"
#include "dos/clock.h"
#include "gfx/mouse_driver.h"
#include "text/keyboard.h"
#include "text/text_screen.h"

namespace backend {
namespace {

// Host events are taken at most this often while the program only polls
// the keyboard, so that a drawing loop asking KeyPressed runs at full speed.
constexpr Uint64 kPollIntervalMs = 1;
// The text cursor blinks with this half-period.
constexpr Uint64 kBlinkMs = 250;

// The first window shows the picture at the largest whole multiple of its
// lines that fits into most of the display's height, but never narrower
// than the screen's own columns: a 4:3 picture of a screen with few lines
// (640 × 350) would otherwise drop columns and blur its text.
SDL_Point initial_size(SDL_Point pixels) {
  SDL_Rect usable{0, 0, 1024, 768};
  SDL_GetDisplayUsableBounds(0, &usable);
  const int scale = std::max(1, usable.h * 9 / 10 / pixels.y);
  const int height = std::max(pixels.y * scale, (pixels.x * 3 + 3) / 4);
  return {height * 4 / 3, height};
}

// The size in pixels of the screen the window shows.
SDL_Point picture_pixels(const gfx::Screen& screen) {
  if (screen.text_mode) return {crt::kColumns * 8, crt::kRows * 16};
  return {screen.mode.width, screen.mode.height};
}

// The window systems named by the environment, in SDL's own order. With
// no other choice, a display that no server answers makes graphics fail:
// SDL would fall back to drawing off screen, in a window nobody sees.
std::string window_systems() {
  std::string drivers;
  if (const char* x = std::getenv("DISPLAY"); x && *x) drivers = "x11";
  if (const char* wayland = std::getenv("WAYLAND_DISPLAY"); wayland && *wayland)
    drivers += drivers.empty() ? "wayland" : ",wayland";
  return drivers;
}

}  // namespace

std::unique_ptr<Window> Window::Open(gfx::Screen& screen) {
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");
  SDL_SetHint(SDL_HINT_VIDEODRIVER, window_systems().c_str());
  // Closing the window is a request to the program (crt::RequestClose),
  // not a quit.
  SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return nullptr;
  const SDL_Point size = initial_size(picture_pixels(screen));
  SDL_Window* window = SDL_CreateWindow(program_invocation_short_name, SDL_WINDOWPOS_CENTERED,
                                        SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, 0) : nullptr;
  if (!renderer) {
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  return std::unique_ptr<Window>(new Window(screen, window, renderer));
}

Window::Window(gfx::Screen& screen, SDL_Window* window, SDL_Renderer* renderer)
    : screen_(screen), window_(window), renderer_(renderer) {
  SDL_DisplayMode mode;
  if (SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window_), &mode) == 0 &&
      mode.refresh_rate > 0)
    frame_ms_ = std::max<Uint64>(1, 1000 / mode.refresh_rate);
  SDL_StartTextInput();
  gfx::Mouse().warp_host_pointer = [this](int x, int y) { warp_pointer(x, y); };
  previous_ = crt::SetDevice(this);
  echo_.start(crt::Screen());
  present();
}

Window::~Window() {
  gfx::Mouse().warp_host_pointer = nullptr;
  crt::SetDevice(previous_);
  if (texture_) SDL_DestroyTexture(texture_);
  SDL_DestroyRenderer(renderer_);
  SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::screen_switched() {
  echo_.start(crt::Screen());
  must_present_ = true;
}

Window::Shown Window::now_showing() const {
  Shown s;
  s.text_mode = screen_.text_mode;
  s.screen_version = screen_.version;
  if (s.text_mode) {
    s.text_version = crt::Screen().version;
    s.cursor_on = (SDL_GetTicks64() / kBlinkMs) % 2 == 0;
  } else {
    s.visual_page = screen_.visual_page;
    s.page_version = screen_.fb.version(screen_.visual_page);
    s.mouse_version = gfx::Mouse().version;
  }
  return s;
}

void Window::present_if_due(bool waiting) {
  if (!must_present_ && now_showing() == shown_) return;
  if (!waiting && SDL_GetTicks64() - last_present_ms_ < frame_ms_) return;
  present();
}

SDL_Rect Window::picture_rect() const {
  int width = 0, height = 0;
  SDL_GetRendererOutputSize(renderer_, &width, &height);
  SDL_Rect rect{0, 0, width, height};
  if (width * 3 > height * 4) {
    rect.w = height * 4 / 3;
  } else {
    rect.h = width * 3 / 4;
  }
  rect.x = (width - rect.w) / 2;
  rect.y = (height - rect.h) / 2;
  return rect;
}

void Window::present() {
  shown_ = now_showing();
  must_present_ = false;
  last_present_ms_ = SDL_GetTicks64();
  gfx::ComposePicture(&screen_, crt::Screen(), shown_.cursor_on, picture_);
  if (!texture_ || texture_width_ != picture_.width || texture_height_ != picture_.height) {
    if (texture_) SDL_DestroyTexture(texture_);
    texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING,
                                 picture_.width, picture_.height);
    texture_width_ = picture_.width;
    texture_height_ = picture_.height;
  }
  SDL_UpdateTexture(texture_, nullptr, picture_.pixels.data(),
                    picture_.width * static_cast<int>(sizeof(std::uint32_t)));
  SDL_ShowCursor(gfx::Mouse().visible() && !screen_.text_mode ? SDL_DISABLE : SDL_ENABLE);
  SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
  SDL_RenderClear(renderer_);
  const SDL_Rect rect = picture_rect();
  SDL_RenderCopy(renderer_, texture_, nullptr, &rect);
  SDL_RenderPresent(renderer_);
}

void Window::take_events(int wait_ms) {
  last_poll_ms_ = SDL_GetTicks64();
  SDL_Event event;
  if (wait_ms > 0 && SDL_WaitEventTimeout(&event, wait_ms)) handle(event);
  while (SDL_PollEvent(&event)) handle(event);
}

void Window::handle(const SDL_Event& event) {
  switch (event.type) {
    // A signal that SDL turned into a quit ends the program as a normal
    // end does: the window goes, the terminal is itself again.
    case SDL_QUIT:
      rtl::Halt(0);
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_CLOSE) crt::RequestClose();
      must_present_ = true;
      break;
    case SDL_KEYDOWN:
      QueueKeyDown(event.key);
      break;
    case SDL_TEXTINPUT:
      QueueTypedText(event.text.text);
      break;
    case SDL_MOUSEMOTION:
      pointer_moved(event.motion.x, event.motion.y);
      break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: {
      const int bit = event.button.button == SDL_BUTTON_LEFT     ? 1
                      : event.button.button == SDL_BUTTON_RIGHT  ? 2
                      : event.button.button == SDL_BUTTON_MIDDLE ? 4
                                                                 : 0;
      pointer_moved(event.button.x, event.button.y);
      if (bit != 0) gfx::Mouse().button_changed(bit, event.type == SDL_MOUSEBUTTONDOWN);
      break;
    }
    default:
      break;
  }
}

// Window coordinates to screen pixels, through the picture's place in the
// window (the renderer may have more pixels than the window has points).
void Window::pointer_moved(int window_x, int window_y) {
  if (screen_.text_mode) return;
  int points_w = 1, points_h = 1, pixels_w = 1, pixels_h = 1;
  SDL_GetWindowSize(window_, &points_w, &points_h);
  SDL_GetRendererOutputSize(renderer_, &pixels_w, &pixels_h);
  const SDL_Rect rect = picture_rect();
  if (rect.w <= 0 || rect.h <= 0) return;
  const long px = static_cast<long>(window_x) * pixels_w / points_w - rect.x;
  const long py = static_cast<long>(window_y) * pixels_h / points_h - rect.y;
  gfx::Mouse().place(static_cast<int>(px * screen_.mode.width / rect.w),
                     static_cast<int>(py * screen_.mode.height / rect.h));
}

void Window::warp_pointer(int x, int y) {
  if (screen_.text_mode || SDL_GetMouseFocus() != window_) return;
  if (x < 0 || y < 0 || x >= screen_.mode.width || y >= screen_.mode.height) return;
  int points_w = 1, points_h = 1, pixels_w = 1, pixels_h = 1;
  SDL_GetWindowSize(window_, &points_w, &points_h);
  SDL_GetRendererOutputSize(renderer_, &pixels_w, &pixels_h);
  const SDL_Rect rect = picture_rect();
  const long px = rect.x + (static_cast<long>(x) * rect.w + rect.w / 2) / screen_.mode.width;
  const long py = rect.y + (static_cast<long>(y) * rect.h + rect.h / 2) / screen_.mode.height;
  SDL_WarpMouseInWindow(window_, static_cast<int>(px * points_w / pixels_w),
                        static_cast<int>(py * points_h / pixels_h));
}

bool Window::pump(int timeout_ms) {
  if (timeout_ms != 0 || SDL_GetTicks64() - last_poll_ms_ >= kPollIntervalMs) take_events(0);
  if (timeout_ms == 0 || crt::QueuedKeys() > 0) {
    present_if_due(false);
    return true;
  }
  const Uint64 start = SDL_GetTicks64();
  while (crt::QueuedKeys() == 0) {
    present_if_due(true);
    const Uint64 waited = SDL_GetTicks64() - start;
    if (timeout_ms > 0 && waited >= static_cast<Uint64>(timeout_ms)) break;
    Uint64 slice = kBlinkMs;
    if (timeout_ms > 0) slice = std::min<Uint64>(slice, timeout_ms - waited);
    take_events(static_cast<int>(std::max<Uint64>(slice, 1)));
  }
  present_if_due(true);
  return true;
}

void Window::idle(int ms) {
  // A pause shorter than a frame shows the picture only when a frame is
  // due, so a drawing loop with Delay(0) between its pictures runs at
  // memory speed instead of at the display's rate.
  const bool long_pause = static_cast<Uint64>(std::max(ms, 0)) >= frame_ms_;
  if (dos::ClockIsVirtual()) {
    // The virtual clock moves at once; the window still shows the picture.
    dos::AdvanceVirtualClock(ms);
    take_events(0);
    present_if_due(long_pause);
    return;
  }
  // Even a loop of pauses too short to wait in keeps the window answering.
  if (SDL_GetTicks64() - last_poll_ms_ >= kPollIntervalMs) take_events(0);
  const Uint64 end = SDL_GetTicks64() + std::max(ms, 0);
  for (;;) {
    present_if_due(long_pause);
    const Uint64 now = SDL_GetTicks64();
    if (now >= end) break;
    take_events(static_cast<int>(std::min<Uint64>(end - now, kBlinkMs)));
  }
}

void Window::text_written(std::string_view bytes) {
  show_text_changes(bytes);
}

void Window::screen_changed() {
  show_text_changes({});
}

void Window::show_text_changes(std::string_view written) {
  if (!screen_.text_mode) echo_.update(screen_, crt::Screen(), written);
}

}  // namespace backend
