// The programs speak the language of the user's locale: Russian under
// ru_RU.UTF-8, from the catalogue the build lays out beside them, and
// English under any other locale.
#include <gtest/gtest.h>

#include "support/locale_run.h"
#include "support/scratch_dir.h"

namespace {

using kit_test::InLocale;

struct Said {
  const char* locale;
  const char* text;
};

// The explanation after a runtime error's number comes from the catalogue;
// the number and the file stay as they are.
TEST(Messages, RuntimeErrorIsExplainedInTheLocalesLanguage) {
  KIT_SKIP_WITHOUT_LOCALE("ru_RU.UTF-8");
  for (const Said& said : {Said{"ru_RU.UTF-8", "Runtime error 2: файл не найден: test.in\n"},
                           Said{"C.UTF-8", "Runtime error 2: file not found: test.in\n"},
                           Said{"en_US.UTF-8", "Runtime error 2: file not found: test.in\n"}}) {
    SCOPED_TRACE(said.locale);
    if (!kit_test::HasLocale(said.locale)) continue;  // en_US may be missing; C.UTF-8 is not
    kit_test::ScratchDir empty;
    kit_test::RunOptions options = InLocale(said.locale);
    options.dir = empty.path();
    const auto ran = kit_test::RunProgram(kit_test::BinPath("factorial_power"), {}, options);
    EXPECT_EQ(ran.exit_code, 2);
    EXPECT_EQ(ran.err, said.text);
  }
}

}  // namespace
