/*
 * Finds saved screens as PNG files in the run's folder and golden pictures in the source tree, and
 * compares the two once loaded.
 */
#include "sample_run.h"

namespace samples_gfx_test {

ScreenShot SampleRun::shot(const std::string& name) const {
  return ScreenShot::Read(dir() / (name + ".png"));
}

void SampleRun::expect_golden(const std::string& shot_name, const std::string& golden_name) const {
  const std::filesystem::path golden =
      std::filesystem::path(KIT_SOURCE_DIR) / "tests/samples_gfx/golden" / (golden_name + ".png");
  if (UpdateGolden(shot_name, golden)) return;
  const ScreenShot expected = ScreenShot::Read(golden);
  // A failure here leaves only this function, before the comparison; the calling test goes on.
  ASSERT_EQ(expected.error(), "") << "regenerate with KIT_UPDATE_GOLDEN=1";
  EXPECT_TRUE(shot(shot_name) == expected) << shot_name << " differs from " << golden;
}

}  // namespace samples_gfx_test
