#pragma once
// The window of the graphics screen. It shows the visible page, or the
// text screen after RestoreCrtMode, as a 4:3 picture with even columns
// (gfx/picture_scaling.h) in a resizable window titled with the program's
// name. While it is open it
// is the console device: keys typed into it go to the type-ahead queue,
// the mouse over it moves the mouse driver's pointer, and the picture is
// shown whenever the program waits and at most at the display's rate
// otherwise. Closing the window is the program's to answer
// (crt::RequestClose): a program without a close key ends, with exit
// code 0.

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "gfx/display.h"
#include "gfx/picture.h"
#include "gfx/picture_scaling.h"
#include "gfx/text_echo.h"
#include "text/console_device.h"

namespace backend {

class Window final : public gfx::Display, public crt::ConsoleDevice {
 public:
  // nullptr when the host's display cannot be opened.
  static std::unique_ptr<Window> Open(gfx::Screen& screen);
  ~Window() override;

  void screen_switched() override;

  bool pump(int timeout_ms) override;
  void text_written(std::string_view bytes) override;
  void screen_changed() override;
  void idle(int ms) override;

 private:
  // What the picture was made of, to tell whether it must be made again.
  struct Shown {
    int visual_page = -1;
    std::uint64_t page_version = 0, screen_version = 0, text_version = 0, mouse_version = 0;
    bool text_mode = false, cursor_on = false;
    bool operator==(const Shown&) const = default;
  };

  Window(gfx::Screen& screen, SDL_Window* window);
  Shown now_showing() const;
  void present_if_due(bool waiting);
  void present();
  // The changed rows of the picture enlarged into its place in the window's
  // pixels; the window rows written, or nullptr when the pixels cannot be
  // reached.
  const std::vector<gfx::RowRange>* enlarge(const gfx::Picture& picture,
                                            const std::vector<gfx::RowRange>& changed,
                                            SDL_Surface& surface, const SDL_Rect& rect);
  void take_events(int wait_ms);
  void handle(const SDL_Event& event);
  // Where the 4:3 picture lies in a window of width × height pixels.
  static SDL_Rect picture_rect(int width, int height);
  SDL_Rect picture_rect() const;
  void pointer_moved(int window_x, int window_y);
  void warp_pointer(int x, int y);
  void show_text_changes(std::string_view written);

  gfx::Screen& screen_;
  SDL_Window* window_;
  crt::ConsoleDevice* previous_ = nullptr;
  gfx::TextEcho echo_;
  gfx::PictureMaker pictures_;
  gfx::PictureScaler scaler_;
  // The enlarged picture, for a window whose pixels are not 0x00RRGGBB.
  std::vector<std::uint32_t> unconverted_;
  std::vector<SDL_Rect> changed_rects_;
  Shown shown_;
  bool must_present_ = true;
  Uint64 frame_ms_ = 16;
  Uint64 last_present_ms_ = 0;
  Uint64 last_poll_ms_ = 0;
  std::uint64_t button_changes_ = 0;  // mouse button events taken, to end a wait
};

}  // namespace backend
