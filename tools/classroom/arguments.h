#pragma once
// The command line of one command: its folder and its options, each
// "--name VALUE", "--name=VALUE" or a flag "--name", at most once.

#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace classroom {

struct OptionSpec {
  std::string_view name;  // without "--"
  bool takes_value;
};

class Arguments {
 public:
  // Throws BadArguments for an unknown option, a missing value, an option
  // given twice, or a number of folders other than `folders`.
  Arguments(const std::vector<std::string>& args, std::span<const OptionSpec> specs,
            std::size_t folders);

  const std::string& folder(std::size_t i = 0) const { return folders_[i]; }
  bool has(std::string_view name) const { return options_.count(std::string(name)) != 0; }
  std::optional<std::string> value(std::string_view name) const;
  // A required option's value.
  std::string required(std::string_view name) const;
  // A whole number lo..hi; none when the option is not given.
  std::optional<int> number(std::string_view name, int lo, int hi) const;

 private:
  std::vector<std::string> folders_;
  std::map<std::string, std::string> options_;
};

}  // namespace classroom
