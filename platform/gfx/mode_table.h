#pragma once
// The graphics adapters and modes of the platform. The adapter of the
// machine is VGA unless the setting TIVA_ADAPTER names another (EGA, CGA,
// HERC), so that programs can be run and tested on each. Every mode has two
// pages here, also where the hardware had one.

namespace gfx {

enum class Adapter { kCga, kEga, kHercules, kVga };

struct ModeInfo {
  int driver = 0;  // driver number, as InitGraph takes it
  int mode = 0;    // mode number of that driver
  int width = 0;
  int height = 0;
  int colors = 0;  // 16, or 2 for the two-colour modes
  int pages = 2;
  int x_aspect = 10000;  // GetAspectRatio: a pixel is x_aspect / y_aspect as wide as high
  int y_aspect = 10000;
};

inline constexpr int kPages = 2;

// The adapter the setting TIVA_ADAPTER chooses (VGA when unset); a value
// that names no adapter ends the program with a line saying so.
Adapter ConfiguredAdapter();

// The best mode of an adapter, as detection reports it.
const ModeInfo& BestMode(Adapter adapter);

// Whether the adapter can run a driver: a VGA also runs the EGA and CGA
// drivers, an EGA the CGA driver.
bool AdapterRunsDriver(Adapter adapter, int driver);

// Mode `mode` of driver `driver`, or nullptr when the driver has no such mode.
const ModeInfo* FindMode(int driver, int mode);

// Whether `driver` is one of the drivers of the platform at all.
bool IsKnownDriver(int driver);

}  // namespace gfx
