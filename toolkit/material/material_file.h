#pragma once
// The material file: the assembly writes it, the viewers show it, the
// printers print it, and each student computer's directory receives it
// under the same name, which the student viewer copies and shows.

#include <string_view>

namespace tiva {

inline constexpr std::string_view kMaterialFile = "v0.dan";

}  // namespace tiva
