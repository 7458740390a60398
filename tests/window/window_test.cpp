// The graphics probe in a real window on a virtual X server: the window
// shows the same pixels as the headless screen, keys typed into it arrive
// with their DOS codes, clicks are never lost, and closing it ends the
// program or, where the program names a close key, types that key.
// Skipped only when no virtual X server can be started on this machine.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "support/headless_run.h"
#include "support/own_x_server.h"
#include "support/run_program.h"

// Last: the X headers define macros (None, Status) that others would meet.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// A child process with its standard output collected into a file; one
// that is still running when its Child goes is killed.
struct Child {
  pid_t pid = -1;
  fs::path output;

  Child() = default;
  Child(const Child&) = delete;
  Child& operator=(Child&& other) noexcept {
    std::swap(pid, other.pid);
    std::swap(output, other.output);
    return *this;
  }
  Child(Child&& other) noexcept { *this = std::move(other); }

  // Waits up to `limit` for the end; the exit code, or nullopt when it
  // had to be killed.
  std::optional<int> wait(std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    int status = 0;
    while (::waitpid(pid, &status, WNOHANG) == 0) {
      if (std::chrono::steady_clock::now() > deadline) {
        ::kill(pid, SIGKILL);
        ::waitpid(pid, &status, 0);
        return std::nullopt;
      }
      std::this_thread::sleep_for(10ms);
    }
    pid = -1;
    return WIFEXITED(status) ? std::optional<int>(WEXITSTATUS(status)) : std::nullopt;
  }
  std::string out() const {
    std::ifstream in(output);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }
  ~Child() {
    if (pid > 0) wait(0ms);
  }
};

// Starts a program.
Child spawn(const std::vector<std::string>& argv_text, const std::vector<std::string>& env_text,
            const fs::path& output) {
  std::vector<char*> argv, envp;
  auto args = argv_text;
  auto env = env_text;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  for (auto& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&actions, 2, (output.string() + ".err").c_str(),
                                   O_WRONLY | O_CREAT | O_TRUNC, 0644);
  Child child;
  child.output = output;
  if (posix_spawnp(&child.pid, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0)
    child.pid = -1;
  posix_spawn_file_actions_destroy(&actions);
  return child;
}

class RealWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    work_ = fs::temp_directory_path() / ("gfx-window-" + std::to_string(::getpid()));
    fs::create_directories(work_);
    server_.emplace("1024x768x24", (work_ / "xvfb.log").string());
    display_name_ = server_->display();
    if (!display_name_.empty()) x_ = XOpenDisplay(display_name_.c_str());
    if (!x_) GTEST_SKIP() << "no virtual X server (Xvfb) could be started";
  }

  void TearDown() override {
    if (x_) XCloseDisplay(x_);
    server_.reset();
    fs::remove_all(work_);
  }

  std::vector<std::string> environment(std::vector<std::string> extra) {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
      const std::string entry = *e;
      if (entry.rfind("DISPLAY=", 0) && entry.rfind("TIVA_", 0)) env.push_back(entry);
    }
    env.push_back("DISPLAY=" + display_name_);
    env.insert(env.end(), extra.begin(), extra.end());
    return env;
  }

  std::string xdotool(const std::vector<std::string>& args) {
    std::vector<std::string> argv{"xdotool"};
    argv.insert(argv.end(), args.begin(), args.end());
    // xdotool reads the text it types in the charset of the locale: UTF-8,
    // whatever locale the machine has (a fresh one has none).
    auto env = environment({});
    std::erase_if(env, [](const std::string& e) { return e.rfind("LC_ALL=", 0) == 0; });
    env.push_back("LC_ALL=C.UTF-8");
    Child tool = spawn(argv, env, work_ / "xdotool.out");
    tool.wait(30s);
    return tool.out();
  }

  // Puts keysyms on keys of their own that had none, so that typing them
  // needs no change of the keyboard map while the window listens: a key
  // typed right after such a change can be lost.
  void map_spare_keys(const std::vector<KeySym>& keysyms) {
    int low = 0, high = 0, per_key = 0;
    XDisplayKeycodes(x_, &low, &high);
    KeySym* map = XGetKeyboardMapping(x_, low, high - low + 1, &per_key);
    std::size_t next = 0;
    for (int code = high; code >= low && next < keysyms.size(); --code) {
      bool spare = true;
      for (int i = 0; i < per_key; ++i) spare &= map[(code - low) * per_key + i] == NoSymbol;
      if (!spare) continue;
      KeySym sym = keysyms[next++];
      XChangeKeyboardMapping(x_, code, 1, &sym, 1);
    }
    XFree(map);
    XSync(x_, False);
  }

  // The probe's window, once it is mapped.
  ::Window find_window() {
    const std::string id = xdotool({"search", "--sync", "--onlyvisible", "--name", "^gfx_probe$"});
    return static_cast<::Window>(std::strtoul(id.c_str(), nullptr, 10));
  }

  // The screen's pixels in the rectangle, as 0xRRGGBB.
  kit_test::Image grab(int x, int y, int width, int height) {
    kit_test::Image image;
    XImage* shot = XGetImage(x_, DefaultRootWindow(x_), x, y, width, height, AllPlanes, ZPixmap);
    if (!shot) return image;
    image.width = width;
    image.height = height;
    for (int row = 0; row < height; ++row)
      for (int col = 0; col < width; ++col)
        image.pixels.push_back(XGetPixel(shot, col, row) & 0xFFFFFF);
    XDestroyImage(shot);
    return image;
  }

  // Waits until the window shows a picture that `shows` accepts; the last
  // picture grabbed.
  template <class Accept>
  kit_test::Image wait_for_picture(::Window window, Accept shows) {
    XWindowAttributes attributes{};
    ::Window child = 0;
    int x = 0, y = 0;
    kit_test::Image seen;
    for (int i = 0; i < 200; ++i) {
      XGetWindowAttributes(x_, window, &attributes);
      XTranslateCoordinates(x_, window, DefaultRootWindow(x_), 0, 0, &x, &y, &child);
      seen = grab(x, y, attributes.width, attributes.height);
      if (shows(seen)) break;
      std::this_thread::sleep_for(25ms);
    }
    return seen;
  }
  kit_test::Image wait_for_picture(::Window window, const kit_test::Image& expected) {
    return wait_for_picture(window, [&](const kit_test::Image& seen) { return seen == expected; });
  }

  // What a window manager sends when its close button is pressed.
  void press_close_button(::Window window) {
    XEvent close{};
    close.xclient.type = ClientMessage;
    close.xclient.window = window;
    close.xclient.message_type = XInternAtom(x_, "WM_PROTOCOLS", False);
    close.xclient.format = 32;
    close.xclient.data.l[0] = static_cast<long>(XInternAtom(x_, "WM_DELETE_WINDOW", False));
    close.xclient.data.l[1] = CurrentTime;
    XSendEvent(x_, window, False, NoEventMask, &close);
    XFlush(x_);
  }

  fs::path work_;
  std::string display_name_;
  std::optional<kit_test::OwnXServer> server_;
  Display* x_ = nullptr;
};

TEST_F(RealWindow, ShowsTheHeadlessPixelsAndTypesDosKeys) {
  // The same scene on the headless screen, as the reference picture.
  ASSERT_EQ(kit_test::RunHeadless(PROBE, {"scene"}, "shot scene Esc", work_, "VGA").exit_code, 0);
  const kit_test::Image expected = kit_test::ReadPng((work_ / "scene.png").string());
  ASSERT_EQ(expected.width, 640);

  map_spare_keys({XK_Cyrillic_YA, XK_Cyrillic_io});
  Child probe = spawn({PROBE, "scene"}, environment({}), work_ / "probe.out");
  ASSERT_GT(probe.pid, 0);
  const ::Window window = find_window();
  ASSERT_NE(window, 0u) << "the probe's window did not appear";
  // On a 1024×768 screen the 640×480 picture fits once: one window pixel
  // for each screen pixel.
  const kit_test::Image seen = wait_for_picture(window, expected);
  EXPECT_EQ(seen.width, 640);
  EXPECT_EQ(seen.height, 480);
  EXPECT_TRUE(seen == expected) << "the window does not show the headless screen's pixels";

  xdotool({"windowfocus", "--sync", std::to_string(window)});
  xdotool({"key", "--delay", "30", "F1", "F10", "Up", "Next", "Insert", "Return", "space", "a",
           "shift+a", "BackSpace", "ctrl+c", "alt+x"});
  xdotool({"type", "--delay", "30", "Яё"});
  xdotool({"key", "Escape"});
  EXPECT_EQ(probe.wait(30s), 0) << probe.out() << std::ifstream(work_ / "probe.out.err").rdbuf();
  const std::string out = probe.out();
  std::string keys;
  for (std::size_t at = out.find("key "); at != std::string::npos; at = out.find("key ", at + 1))
    keys += out.substr(at + 4, out.find('\n', at) - at - 4) + " ";
  EXPECT_EQ(keys, "0 59 0 68 0 72 0 81 0 82 13 32 97 65 8 3 0 45 159 241 27 ") << out;
  EXPECT_NE(out.find("closed"), std::string::npos);
}

// The picture's rows from top to bottom, a row repeated by the scaling
// taken once.
std::vector<std::vector<std::uint32_t>> DistinctRows(const kit_test::Image& image) {
  std::vector<std::vector<std::uint32_t>> rows;
  for (int y = 0; y < image.height; ++y) {
    const auto begin = image.pixels.begin() + static_cast<std::ptrdiff_t>(y) * image.width;
    std::vector<std::uint32_t> row(begin, begin + image.width);
    if (rows.empty() || rows.back() != row) rows.push_back(std::move(row));
  }
  return rows;
}

TEST_F(RealWindow, AScreenOfFewerLinesKeepsEveryPixelInItsPicture) {
  // The EGA's 640×350 screen in a 4:3 picture on a 1024×768 display: no
  // narrower than its 640 columns, its rows repeated where they are
  // stretched, none lost or blended.
  ASSERT_EQ(kit_test::RunHeadless(PROBE, {"scene"}, "shot scene Esc", work_).exit_code, 0);
  const auto expected = DistinctRows(kit_test::ReadPng((work_ / "scene.png").string()));
  ASSERT_FALSE(expected.empty());

  Child probe = spawn({PROBE, "scene"}, environment({"TIVA_ADAPTER=EGA"}), work_ / "probe.out");
  const ::Window window = find_window();
  ASSERT_NE(window, 0u);
  const kit_test::Image seen = wait_for_picture(
      window, [&](const kit_test::Image& image) { return DistinctRows(image) == expected; });
  EXPECT_EQ(seen.width, 640);
  EXPECT_EQ(seen.height, 480);
  EXPECT_TRUE(DistinctRows(seen) == expected) << "the window loses or blends the screen's pixels";
  xdotool({"windowfocus", "--sync", std::to_string(window)});
  xdotool({"key", "Escape"});
  EXPECT_EQ(probe.wait(30s), 0);
}

TEST_F(RealWindow, ThePointerOverTheWindowIsTheMouseAndNoClickIsLost) {
  Child probe = spawn({PROBE, "mouse"}, environment({}), work_ / "probe.out");
  const ::Window window = find_window();
  ASSERT_NE(window, 0u);
  xdotool({"mousemove", "--window", std::to_string(window), "100", "50"});
  std::this_thread::sleep_for(200ms);
  xdotool({"mousedown", "1"});
  std::this_thread::sleep_for(200ms);
  xdotool({"mouseup", "1"});
  std::this_thread::sleep_for(200ms);
  // xdotool's click sends the press and the release at once: both reach
  // the window between two looks of the probe, and both are read in turn.
  for (int click = 0; click < 2; ++click) {
    xdotool({"click", "1"});
    std::this_thread::sleep_for(100ms);
  }
  xdotool({"windowfocus", "--sync", std::to_string(window)});
  xdotool({"key", "Escape"});
  EXPECT_EQ(probe.wait(30s), 0) << probe.out() << std::ifstream(work_ / "probe.out.err").rdbuf();
  const std::string out = probe.out();
  // One window pixel for each screen pixel: the pointer is at (100, 50).
  EXPECT_NE(out.find("mouse 100 50 0\n"
                     "mouse 100 50 1\nmouse 100 50 0\n"
                     "mouse 100 50 1\nmouse 100 50 0\n"
                     "mouse 100 50 1\nmouse 100 50 0\n"),
            std::string::npos)
      << out;
}

TEST_F(RealWindow, ClosingTheWindowEndsTheProgramOrTypesItsCloseKey) {
  // Without a close key the program ends at once, without reading keys;
  // with one, the close is read as that key.
  const struct {
    const char* command;
    const char* output;
  } cases[] = {{"scene", ""}, {"closekey", "key 27\nclosed\n"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.command);
    Child probe = spawn({PROBE, c.command}, environment({}), work_ / "probe.out");
    const ::Window window = find_window();
    ASSERT_NE(window, 0u);
    press_close_button(window);
    EXPECT_EQ(probe.wait(30s), 0);
    EXPECT_NE(probe.out().find(c.output), std::string::npos) << probe.out();
    if (!*c.output) {
      EXPECT_EQ(probe.out().find("closed"), std::string::npos) << probe.out();
    }
  }
}

// Ctrl-C on the program's terminal and a kill end a program in a window
// as a runtime error does, with its exit hooks, and by the signal itself:
// a shell sees 130 and 143, not the 0 of a normal end.
TEST_F(RealWindow, AStopSignalEndsTheProgramByItsSignalAfterTheHooks) {
  for (const int sig : {SIGINT, SIGTERM}) {
    Child probe = spawn({PROBE, "hooks"}, environment({}), work_ / "probe.out");
    ASSERT_GT(probe.pid, 0);
    ASSERT_NE(find_window(), 0u);
    ::kill(probe.pid, sig);
    int status = 0;
    ASSERT_EQ(::waitpid(probe.pid, &status, 0), probe.pid);
    probe.pid = -1;
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == sig) << sig << ": status " << status;
    EXPECT_NE(probe.out().find("exit hooks ran"), std::string::npos) << sig;
  }
}

}  // namespace
