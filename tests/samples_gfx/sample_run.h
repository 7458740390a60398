#pragma once
// Runs a sample program in the headless screen, in a fresh folder of its
// own: the key script types the text dialogue and the keys of the
// graphics screen, and its shot steps save screens into the folder. What
// the program writes on the text screen arrives on standard output.

#include <gtest/gtest.h>

#include <string>

#include "screen_shot.h"
#include "support/headless_run.h"

namespace samples_gfx_test {

class SampleRun : public kit_test::HeadlessRun {
 protected:
  // A run on the screen the samples meet by default.
  kit_test::Ran run(const std::string& program, const std::string& key_script,
                    int time_limit_ms = 20000) {
    return Run(program, key_script, "VGA", {}, time_limit_ms);
  }

  // The screen saved by the script's step "shot NAME".
  ScreenShot shot(const std::string& name) const;

  // Compares a saved screen with the golden picture golden/GOLDEN.png,
  // pixel for pixel. With the setting KIT_UPDATE_GOLDEN=1 the saved screen
  // becomes the golden picture instead.
  void expect_golden(const std::string& shot_name, const std::string& golden) const;
};

}  // namespace samples_gfx_test
