#pragma once
// The graphics operation set of the platform, with its classic names,
// numbers and meanings. Coordinates are screen pixels, (0, 0) at the top
// left; corners and end points are inclusive. Drawing goes into the active
// page of an in-memory framebuffer and never waits for the display: the
// window or the headless screen shows the visible page when the program
// waits (a key, a delay) and at most at the display's rate.
//
// Before InitGraph and after CloseGraph the drawing operations do nothing
// and GraphResult reports −1.

#include <cstdint>
#include <string>
#include <string_view>

#include "gfx/fill_patterns.h"
#include "gfx/painter.h"

namespace graph {

// Drivers and their modes.
inline constexpr int Detect = 0, CGA = 1, MCGA = 2, EGA = 3, EGA64 = 4, EGAMono = 5, IBM8514 = 6,
                     HercMono = 7, ATT400 = 8, VGA = 9, PC3270 = 10;
inline constexpr int CGAHi = 4, EGAHi = 1, VGAHi = 2, HercMonoHi = 0;

// GraphResult codes.
inline constexpr int grOk = 0, grNoInitGraph = -1, grNotDetected = -2, grFileNotFound = -3,
                     grInvalidDriver = -4, grNoLoadMem = -5, grNoScanMem = -6, grNoFloodMem = -7,
                     grFontNotFound = -8, grNoFontMem = -9, grInvalidMode = -10, grError = -11,
                     grIOerror = -12, grInvalidFont = -13, grInvalidFontNum = -14,
                     grInvalidVersion = -18;

inline constexpr int Black = 0, Blue = 1, Green = 2, Cyan = 3, Red = 4, Magenta = 5, Brown = 6,
                     LightGray = 7, DarkGray = 8, LightBlue = 9, LightGreen = 10, LightCyan = 11,
                     LightRed = 12, LightMagenta = 13, Yellow = 14, White = 15;

inline constexpr int EmptyFill = 0, SolidFill = 1, LineFill = 2, LtSlashFill = 3, SlashFill = 4,
                     BkSlashFill = 5, LtBkSlashFill = 6, HatchFill = 7, XHatchFill = 8,
                     InterleaveFill = 9, WideDotFill = 10, CloseDotFill = 11, UserFill = 12;

inline constexpr int LeftText = 0, CenterText = 1, RightText = 2, BottomText = 0, TopText = 2;
inline constexpr int DefaultFont = 0, HorizDir = 0;

inline constexpr int NormalPut = 0, CopyPut = 0, XorPut = 1, OrPut = 2, AndPut = 3, NotPut = 4;

using PointType = gfx::Point;
using FillPatternType = gfx::FillPattern;

struct FillSettingsType {
  int pattern = SolidFill;
  int color = White;
};

struct TextSettingsType {
  int font = DefaultFont;
  int direction = HorizDir;
  int charsize = 1;
  int horiz = LeftText;
  int vert = TopText;
};

// A driver linked into the program. The platform carries three.
struct DriverImage {
  const char* name;
  int driver;
};
extern const DriverImage CgaDriver;     // CGA
extern const DriverImage EgaVgaDriver;  // EGA and VGA
extern const DriverImage HercDriver;    // Hercules

// Registers a driver linked into the program; returns its driver number,
// or grInvalidDriver for anything that is not one of the platform's.
int RegisterDriver(const DriverImage* driver);

// Detection: the adapter of the machine (setting TIVA_ADAPTER) and its best
// mode; grNotDetected in driver when there is no display to show graphics.
void DetectGraph(int& driver, int& mode);
// Starts graphics in `mode` of `driver` (Detect: the detected best mode).
// The driver path is not consulted: every driver is built in. On failure
// driver holds the error code, as GraphResult does.
void InitGraph(int& driver, int& mode, std::string_view driver_path);
// The code of the last failure (0 when none), reset to 0 by reading it.
int GraphResult();
std::string GraphErrorMsg(int code);
void CloseGraph();
// The text screen (80×25) while graphics stays started; SetGraphMode
// returns to graphics, with the screen cleared and the settings reset.
void RestoreCrtMode();
void SetGraphMode(int mode);
int GetGraphMode();

int GetMaxX();
int GetMaxY();
int GetMaxColor();
void GetAspectRatio(int& x_aspect, int& y_aspect);

void SetColor(int color);
int GetColor();
// Sets the colour that palette entry 0, the background, shows.
void SetBkColor(int color);
int GetBkColor();
void SetFillStyle(int pattern, int color);
void SetFillPattern(const FillPatternType& pattern, int color);
void GetFillSettings(FillSettingsType& fill);
void GetFillPattern(FillPatternType& pattern);

void PutPixel(int x, int y, int color);
int GetPixel(int x, int y);
void Line(int x1, int y1, int x2, int y2);
void Rectangle(int x1, int y1, int x2, int y2);
// Fills the area in the fill style, without an outline.
void Bar(int x1, int y1, int x2, int y2);
// The outline of a circle, round on the screen: its vertical radius is
// radius × Xasp / Yasp.
void Circle(int x, int y, int radius);
// Filled in the fill style and outlined in the drawing colour.
void FillEllipse(int x, int y, int x_radius, int y_radius);
void FillPoly(int num_points, const PointType* points);

void OutTextXY(int x, int y, std::string_view cp866_text);
void SetTextJustify(int horiz, int vert);
void GetTextSettings(TextSettingsType& settings);
int TextWidth(std::string_view cp866_text);
int TextHeight(std::string_view cp866_text);

// Saved areas: ImageSize bytes hold the area GetImage saves.
unsigned ImageSize(int x1, int y1, int x2, int y2);
void GetImage(int x1, int y1, int x2, int y2, void* bitmap);
void PutImage(int x, int y, const void* bitmap, int op);

void SetActivePage(int page);
void SetVisualPage(int page);
// Both fill the active page with the background (index 0).
void ClearViewPort();
void ClearDevice();

}  // namespace graph
