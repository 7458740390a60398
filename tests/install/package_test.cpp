// The Debian package made from the build: the kit's files where Debian
// keeps them, its run-time libraries declared, and no error that lintian
// finds.
#include <gtest/gtest.h>

#include <filesystem>

#include "support/run_program.h"
#include "support/scratch_dir.h"

namespace {

namespace fs = std::filesystem;

// Builds a fresh .deb with CPack before each test and leaves its path in deb_, which the tests
// hand to dpkg-deb or lintian and then search the printed output. A fatal assertion in SetUp keeps
// the test body from running, so a body can rely on deb_ being set.
class Package : public testing::Test {
 protected:
  // Makes the package in the test's own folder, as scripts/package.sh does
  // in build/package.
  void SetUp() override {
    const auto made = kit_test::RunProgram(
        KIT_CPACK,
        {"--config", KIT_BUILD_DIR "/CPackConfig.cmake", "-G", "DEB", "-B", out_.path().string()},
        slow());
    ASSERT_EQ(made.exit_code, 0) << made.out << made.err;
    // Found by extension, so the test need not know the package's file name; the scan does not
    // descend into subfolders.
    for (const auto& entry : fs::directory_iterator(out_.path()))
      if (entry.path().extension() == ".deb") deb_ = entry.path();
    ASSERT_FALSE(deb_.empty()) << made.out;
  }
  // Four minutes for cpack and lintian, run from the scratch folder; the dpkg-deb queries keep the
  // default options.
  kit_test::RunOptions slow() const {
    kit_test::RunOptions options;
    options.dir = out_.path();
    options.time_limit_ms = 240000;
    return options;
  }
  kit_test::ScratchDir out_;
  fs::path deb_;
};

TEST_F(Package, HoldsTheKitWhereDebianKeepsItAndDeclaresItsLibraries) {
  const auto depends = kit_test::RunProgram("/usr/bin/dpkg-deb", {"-f", deb_, "Depends"});
  for (const char* library : {"libc6", "libstdc++6", "libsdl2-2.0-0", "libpng16-16"})
    EXPECT_NE(depends.out.find(library), std::string::npos) << depends.out;
  const auto contents = kit_test::RunProgram("/usr/bin/dpkg-deb", {"-c", deb_});
  for (const char* file :
       {" ./usr/bin/tiva\n", " ./usr/bin/tiva-classroom\n",
        " ./usr/bin/tiva-bank-builder -> ../libexec/classroom-kit/bank_builder\n",
        " ./usr/libexec/classroom-kit/knight_route\n", " ./usr/share/classroom-kit/bank/a1.kat\n",
        " ./usr/share/man/man1/tiva_usr.1.gz\n", " ./usr/share/man/ru/man1/tiva_usr.1.gz\n",
        " ./usr/share/locale/ru/LC_MESSAGES/classroom-kit.mo\n",
        " ./usr/share/applications/classroom-kit-tiva.desktop\n",
        " ./usr/share/doc/classroom-kit/copyright\n",
        " ./usr/share/doc/classroom-kit/changelog.Debian.gz\n"})
    EXPECT_NE(contents.out.find(file), std::string::npos) << file;
}

// lintian with every tag it has: no error, no warning but the one a package
// never uploaded to Debian cannot avoid, and none of the notes on stripping,
// on files shipped twice, on empty folders or on documentation out of its
// place (the data files lintian takes for it are overridden); nor on hardening, where the
// build takes Debian's flags (the sanitized build does not).
TEST_F(Package, LintianFindsNoErrorAndNoWarning) {
  if (!fs::exists("/usr/bin/lintian"))
    GTEST_SKIP() << "lintian is not installed; scripts/package.sh installs it and runs it";
  const auto checked = kit_test::RunProgram(
      "/usr/bin/lintian",
      {"-I", "--pedantic", "--suppress-tags", "initial-upload-closes-no-bugs", deb_.string()},
      slow());
  EXPECT_EQ(checked.exit_code, 0) << checked.out << checked.err;
  for (const char* tag :
       {"E: ", "W: ", "binary-has-unneeded-section", "duplicate-files",
        "package-contains-empty-directory", "package-contains-documentation-outside-usr-share-doc"})
    EXPECT_EQ(checked.out.find(tag), std::string::npos) << tag << "\n" << checked.out;
  if (KIT_HARDENED) {
    EXPECT_EQ(checked.out.find("hardening-"), std::string::npos) << checked.out;
  }
}

}  // namespace
