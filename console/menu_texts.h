#pragma once
// Hint lines that several menus share.

#include <string_view>

#include "core/cp866.h"

namespace tiva {
using namespace rtl::literals;

// The problem and section menus, where items are marked.
inline constexpr std::string_view kMarkingHint =
    "Ins,Space-выбор  Enter-переход в след.меню  Esc-возврат в пред.меню"_cp;
// The output-mode menu and the two yes/no questions.
inline constexpr std::string_view kModeHint = "Enter-выбор режима  Esc-возврат в пред.меню"_cp;

}  // namespace tiva
