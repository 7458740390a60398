#pragma once

#include <string>
#include <string_view>

namespace dos {

// GetEnv: the value of an environment variable (CP866), empty when not
// set. COMSPEC is always set, as on DOS: to the host's COMSPEC when it has
// one, else to the platform's own command interpreter.
std::string GetEnv(std::string_view name);

// Ends the program when a setting of the platform (TIVA_...) has a value
// it cannot use: a line on standard error naming the setting, its value
// and what it expects, in the user's language ("expected window or
// headless", marked with rtl::tr where the setting is read), exit code 1.
[[noreturn]] void BadSetting(std::string_view name, std::string_view value,
                             std::string_view expected);

}  // namespace dos
