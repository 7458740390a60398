/*
 * Sorts a command line into folders and a map of option values in one pass, checking names,
 * repeats and missing values against the command's specs. Ranges of numbers and the presence of
 * required options are checked only when number() and required() are called, so a command has to
 * call them before it changes anything.
 */
#include "arguments.h"

#include <algorithm>
#include <charconv>

#include "failure.h"

namespace classroom {

Arguments::Arguments(const std::vector<std::string>& args, std::span<const OptionSpec> specs,
                     std::size_t folders) {
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (!arg.starts_with("--")) {
      folders_.push_back(arg);
      continue;
    }
    const auto equals = arg.find('=');
    // For "--name=VALUE" equals is 6 and the count 4; without "=" the count is npos, which takes
    // the rest.
    const std::string name = arg.substr(2, equals == std::string::npos ? equals : equals - 2);
    const auto spec = std::find_if(specs.begin(), specs.end(),
                                   [&](const OptionSpec& s) { return s.name == name; });
    if (spec == specs.end()) throw BadArguments(Say("unknown option --%s", name));
    if (options_.count(name) != 0) throw BadArguments(Say("--%s is given twice", name));
    std::string value;
    if (!spec->takes_value) {
      if (equals != std::string::npos) throw BadArguments(Say("--%s takes no value", name));
    } else if (equals != std::string::npos) {
      value = arg.substr(equals + 1);
    } else if (i + 1 < args.size()) {
      // The next argument is taken whatever it looks like, even with leading dashes; advancing i
      // keeps it from being parsed again.
      value = args[++i];
    } else {
      throw BadArguments(Say("--%s needs a value", name));
    }
    // A flag is stored with an empty value, which is enough for has().
    options_[name] = value;
  }
  if (folders_.size() < folders) throw BadArguments(tr("the folder is missing"));
  if (folders_.size() > folders)
    throw BadArguments(Say("one folder is expected, not also \"%s\"", folders_[folders]));
}

std::optional<std::string> Arguments::value(std::string_view name) const {
  const auto it = options_.find(std::string(name));
  if (it == options_.end()) return std::nullopt;
  return it->second;
}

std::string Arguments::required(std::string_view name) const {
  if (auto given = value(name)) return *given;
  throw BadArguments(Say("--%s is missing", name));
}

std::optional<int> Arguments::number(std::string_view name, int lo, int hi) const {
  const auto text = value(name);
  if (!text) return std::nullopt;
  int n = 0;
  const auto [end, error] = std::from_chars(text->data(), text->data() + text->size(), n);
  // The end check refuses trailing text: "12a" parses as 12 but stops before the "a".
  if (text->empty() || error != std::errc() || end != text->data() + text->size() || n < lo ||
      n > hi)
    throw BadArguments(Say("--%s expects a whole number from %s to %s, not \"%s\"", name,
                           std::to_string(lo), std::to_string(hi), *text));
  return n;
}

}  // namespace classroom
