#include "backend/sdl/window.h"

#include <errno.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <string_view>

#include "backend/sdl/sdl_keys.h"
#include "backend/sdl/x11_errors.h"
#include "core/runtime_error.h"
#include "core/stop_signals.h"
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
// A wait in graphics wakes this often to look for a stop signal.
constexpr Uint64 kSignalLookMs = 500;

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
  SDL_SetHint(SDL_HINT_VIDEODRIVER, window_systems().c_str());
  // Ctrl-C and a kill stop the program as the platform does (core/stop_signals.h),
  // not as a closed window.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  // Closing the window is a request to the program (crt::RequestClose),
  // not a quit.
  SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
  // Before SDL's start: SDL chains its own X11 handler to this one and puts
  // this one back when it closes its connections, which is when a late
  // error about the closed window arrives.
  ForgiveEventsSentToGoneWindows();
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return nullptr;
  // The picture is made in memory and shown as the window's own image,
  // which X11 hands to the server in shared memory. SDL would otherwise
  // show it through an OpenGL texture: where no graphics processor helps,
  // that is a software renderer with some thirty threads and 100 MB.
  if (std::string_view(SDL_GetCurrentVideoDriver()) == "x11")
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  const SDL_Point size = initial_size(picture_pixels(screen));
  SDL_Window* window =
      SDL_CreateWindow(program_invocation_short_name, SDL_WINDOWPOS_CENTERED,
                       SDL_WINDOWPOS_CENTERED, size.x, size.y, SDL_WINDOW_RESIZABLE);
  if (!window || !SDL_GetWindowSurface(window)) {
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return nullptr;
  }
  return std::unique_ptr<Window>(new Window(screen, window));
}

Window::Window(gfx::Screen& screen, SDL_Window* window) : screen_(screen), window_(window) {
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

SDL_Rect Window::picture_rect(int width, int height) {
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

SDL_Rect Window::picture_rect() const {
  int width = 0, height = 0;
  SDL_GetWindowSizeInPixels(window_, &width, &height);
  return picture_rect(width, height);
}

void Window::present() {
  // After a change of the window or of the screen, all of the window is
  // made again; otherwise it still holds the last frame, and only the rows
  // that changed are made and shown.
  const bool whole = must_present_;
  shown_ = now_showing();
  must_present_ = false;
  last_present_ms_ = SDL_GetTicks64();
  SDL_Surface* surface = SDL_GetWindowSurface(window_);
  if (!surface) return;
  const gfx::Picture& picture = pictures_.make(&screen_, crt::Screen(), shown_.cursor_on);
  SDL_ShowCursor(gfx::Mouse().visible() && !screen_.text_mode ? SDL_DISABLE : SDL_ENABLE);
  const SDL_Rect rect = picture_rect(surface->w, surface->h);
  if (whole) {
    // The black bands left and right of the picture, or above and below it.
    const int right = rect.x + rect.w, bottom = rect.y + rect.h;
    const SDL_Rect bands[4] = {{0, 0, rect.x, surface->h},
                               {right, 0, surface->w - right, surface->h},
                               {rect.x, 0, rect.w, rect.y},
                               {rect.x, bottom, rect.w, surface->h - bottom}};
    SDL_FillRects(surface, bands, 4, SDL_MapRGB(surface->format, 0, 0, 0));
  }
  const std::vector<gfx::RowRange> all_rows{{0, picture.height - 1}};
  const std::vector<gfx::RowRange>* written =
      enlarge(picture, whole ? all_rows : pictures_.changed(), *surface, rect);
  if (!written) return;
  if (whole) {
    SDL_UpdateWindowSurface(window_);
    return;
  }
  changed_rects_.clear();
  for (const gfx::RowRange& rows : *written)
    changed_rects_.push_back({rect.x, rect.y + rows.first, rect.w, rows.last - rows.first + 1});
  if (!changed_rects_.empty())
    SDL_UpdateWindowSurfaceRects(window_, changed_rects_.data(),
                                 static_cast<int>(changed_rects_.size()));
}

const std::vector<gfx::RowRange>* Window::enlarge(const gfx::Picture& picture,
                                                  const std::vector<gfx::RowRange>& changed,
                                                  SDL_Surface& surface, const SDL_Rect& rect) {
  if (SDL_LockSurface(&surface) != 0) return nullptr;
  auto* place = static_cast<std::uint8_t*>(surface.pixels) + rect.y * surface.pitch +
                rect.x * surface.format->BytesPerPixel;
  // A window whose pixels are not 0x00RRGGBB gets the picture converted.
  const bool direct = surface.format->format == SDL_PIXELFORMAT_RGB888;
  if (!direct) unconverted_.resize(static_cast<std::size_t>(rect.w) * rect.h);
  const int pitch = direct ? surface.pitch : rect.w * static_cast<int>(sizeof(std::uint32_t));
  std::uint32_t* target = direct ? reinterpret_cast<std::uint32_t*>(place) : unconverted_.data();
  const std::vector<gfx::RowRange>& written =
      scaler_.scale(picture, changed, rect.w, rect.h, target, static_cast<std::size_t>(pitch));
  if (!direct) {
    for (const gfx::RowRange& rows : written)
      SDL_ConvertPixels(rect.w, rows.last - rows.first + 1, SDL_PIXELFORMAT_RGB888,
                        unconverted_.data() + static_cast<std::size_t>(rows.first) * rect.w, pitch,
                        surface.format->format, place + rows.first * surface.pitch, surface.pitch);
  }
  SDL_UnlockSurface(&surface);
  return &written;
}

void Window::take_events(int wait_ms) {
  rtl::StopIfSignalled();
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
      if (bit != 0) {
        gfx::Mouse().button_changed(bit, event.type == SDL_MOUSEBUTTONDOWN);
        ++button_changes_;
      }
      break;
    }
    default:
      break;
  }
}

// Window coordinates to screen pixels, through the picture's place in the
// window (a window may have more pixels than points).
void Window::pointer_moved(int window_x, int window_y) {
  if (screen_.text_mode) return;
  int points_w = 1, points_h = 1, pixels_w = 1, pixels_h = 1;
  SDL_GetWindowSize(window_, &points_w, &points_h);
  SDL_GetWindowSizeInPixels(window_, &pixels_w, &pixels_h);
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
  SDL_GetWindowSizeInPixels(window_, &pixels_w, &pixels_h);
  const SDL_Rect rect = picture_rect();
  const long px = rect.x + (static_cast<long>(x) * rect.w + rect.w / 2) / screen_.mode.width;
  const long py = rect.y + (static_cast<long>(y) * rect.h + rect.h / 2) / screen_.mode.height;
  SDL_WarpMouseInWindow(window_, static_cast<int>(px * points_w / pixels_w),
                        static_cast<int>(py * points_h / pixels_h));
}

bool Window::pump(int timeout_ms) {
  const std::uint64_t buttons_before = button_changes_;
  if (timeout_ms != 0 || SDL_GetTicks64() - last_poll_ms_ >= kPollIntervalMs) take_events(0);
  const auto input_came = [&] {
    return crt::QueuedKeys() > 0 || button_changes_ != buttons_before;
  };
  if (timeout_ms == 0 || input_came()) {
    present_if_due(false);
    return true;
  }
  if (dos::ClockIsVirtual() && timeout_ms > 0) {
    // The virtual clock moves at once, as in a delay.
    dos::AdvanceVirtualClock(timeout_ms);
    present_if_due(true);
    return true;
  }
  const Uint64 start = SDL_GetTicks64();
  while (!input_came()) {
    present_if_due(true);
    const Uint64 waited = SDL_GetTicks64() - start;
    if (timeout_ms > 0 && waited >= static_cast<Uint64>(timeout_ms)) break;
    // Asleep until the next event, but awake for the text cursor's blink
    // and, now and then, for a stop signal, which does not end SDL's wait.
    Uint64 slice = screen_.text_mode ? kBlinkMs : kSignalLookMs;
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
