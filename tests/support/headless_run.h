#pragma once
// Runs a program as a person would, on the headless screen: with a key
// script, the virtual clock and its screenshots saved in a folder. The
// fixture does so in a fresh directory of the test's own.

#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "support/run_program.h"
#include "support/screenshot.h"
#include "support/temp_dir.h"

namespace kit_test {

// Settings of a run, such as the printer's; one named here replaces the
// run's own setting of that name.
using Settings = std::vector<std::pair<std::string, std::string>>;

// The options of a headless run; a caller that needs its own working
// directory sets it in them.
inline RunOptions HeadlessOptions(const std::string& keys, const std::filesystem::path& shots,
                                  const std::string& adapter = "EGA", const Settings& settings = {},
                                  int time_limit_ms = 20000) {
  RunOptions options;
  options.time_limit_ms = time_limit_ms;
  options.env = {{"TIVA_DISPLAY", "headless"},
                 {"TIVA_CLOCK", "virtual"},
                 {"TIVA_ADAPTER", adapter},
                 {"TIVA_KEYS", keys},
                 {"TIVA_SCREENSHOTS", shots.string()}};
  for (const auto& setting : settings) {
    auto own = options.env.begin();
    while (own != options.env.end() && own->first != setting.first) ++own;
    if (own == options.env.end())
      options.env.push_back(setting);
    else
      own->second = setting.second;
  }
  return options;
}

inline Ran RunHeadless(const std::string& path, const std::vector<std::string>& args,
                       const std::string& keys, const std::filesystem::path& shots,
                       const std::string& adapter = "EGA", const Settings& settings = {},
                       int time_limit_ms = 20000) {
  return RunProgram(path, args, HeadlessOptions(keys, shots, adapter, settings, time_limit_ms));
}

class HeadlessRun : public TempDir {
 protected:
  // Runs the kit's program `program` with the screenshots in the directory.
  Ran Run(const std::string& program, const std::string& keys, const std::string& adapter = "EGA",
          const Settings& settings = {}, int time_limit_ms = 20000) {
    return RunHeadless(BinPath(program), {}, keys, dir(), adapter, settings, time_limit_ms);
  }
  // The screen saved by the script's step "shot NAME"; empty when there is none.
  Image Shot(const std::string& name) const { return ReadPng((dir() / (name + ".png")).string()); }

  // With the setting KIT_UPDATE_GOLDEN the shot NAME becomes the picture
  // `golden` (look at it before committing it); true then.
  bool UpdateGolden(const std::string& name, const std::filesystem::path& golden) const {
    if (std::getenv("KIT_UPDATE_GOLDEN") == nullptr) return false;
    std::filesystem::copy_file(dir() / (name + ".png"), golden,
                               std::filesystem::copy_options::overwrite_existing);
    return true;
  }
  // The shot NAME against the picture `golden` a person has looked at,
  // pixel for pixel.
  void ExpectLooksLike(const std::string& name, const std::filesystem::path& golden) const {
    UpdateGolden(name, golden);
    const Image expected = ReadPng(golden.string());
    ASSERT_FALSE(expected.empty()) << "no picture " << golden;
    EXPECT_TRUE(Shot(name) == expected) << name << " differs from " << golden;
  }
};

}  // namespace kit_test
