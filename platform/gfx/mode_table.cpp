/*
 * Decides which adapter the program runs on and looks up graphics modes in a fixed table of four,
 * one per adapter. The environment setting is turned into an Adapter, which then selects its best
 * mode and the drivers it accepts; lookups by driver and mode number search the same table. The
 * entries are constants, so the pointers and references handed out stay valid for the whole run.
 */
#include "gfx/mode_table.h"

#include <array>
#include <optional>
#include <string>

#include "core/strings.h"
#include "core/translated.h"
#include "dos/environment.h"

namespace gfx {
namespace {

// driver, mode, size, colours, pages, aspect ratio
constexpr ModeInfo kCgaHi{1, 4, 640, 200, 2, kPages, 4167, 10000};
constexpr ModeInfo kEgaHi{3, 1, 640, 350, 16, kPages, 7750, 10000};
constexpr ModeInfo kHercMono{7, 0, 720, 348, 2, kPages, 7500, 10000};
constexpr ModeInfo kVgaHi{9, 2, 640, 480, 16, kPages, 10000, 10000};

// FindMode and IsKnownDriver search only this list, so a new ModeInfo has to be entered here too.
constexpr std::array<const ModeInfo*, 4> kModes = {&kCgaHi, &kEgaHi, &kHercMono, &kVgaHi};

std::optional<Adapter> ParseAdapter(std::string_view name) {
  const std::string upper = rtl::UpCaseLatin(name);
  if (upper == "VGA") return Adapter::kVga;
  if (upper == "EGA") return Adapter::kEga;
  if (upper == "CGA") return Adapter::kCga;
  if (upper == "HERC" || upper == "HERCULES") return Adapter::kHercules;
  return std::nullopt;
}

}  // namespace

bool AdapterRunsDriver(Adapter adapter, int driver) {
  switch (adapter) {
    case Adapter::kCga:
      return driver == kCgaHi.driver;
    case Adapter::kEga:
      return driver == kCgaHi.driver || driver == kEgaHi.driver;
    case Adapter::kHercules:
      return driver == kHercMono.driver;
    case Adapter::kVga:
      return driver == kCgaHi.driver || driver == kEgaHi.driver || driver == kVgaHi.driver;
  }
  return false;
}

Adapter ConfiguredAdapter() {
  const std::string name = dos::GetEnv("TIVA_ADAPTER");
  if (name.empty()) return Adapter::kVga;
  const auto adapter = ParseAdapter(name);
  // BadSetting ends the program, so the dereference below is reached only with a value.
  if (!adapter) dos::BadSetting("TIVA_ADAPTER", name, rtl::tr("expected VGA, EGA, CGA or HERC"));
  return *adapter;
}

const ModeInfo& BestMode(Adapter adapter) {
  switch (adapter) {
    case Adapter::kCga:
      return kCgaHi;
    case Adapter::kEga:
      return kEgaHi;
    case Adapter::kHercules:
      return kHercMono;
    case Adapter::kVga:
      return kVgaHi;
  }
  return kVgaHi;
}

// Both numbers must match: driver 9 with mode 2 gives kVgaHi, driver 9 with mode 1 gives nullptr.
const ModeInfo* FindMode(int driver, int mode) {
  for (const ModeInfo* info : kModes)
    if (info->driver == driver && info->mode == mode) return info;
  return nullptr;
}

bool IsKnownDriver(int driver) {
  for (const ModeInfo* info : kModes)
    if (info->driver == driver) return true;
  return false;
}

}  // namespace gfx
