#pragma once

#include <string>
#include <string_view>

namespace dos {

// GetEnv: the value of an environment variable, empty when not set.
std::string GetEnv(std::string_view name);

}  // namespace dos
