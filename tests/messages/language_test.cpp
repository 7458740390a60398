// The programs speak the language of the user's locale: Russian under
// ru_RU.UTF-8, from the catalogue the build lays out beside them, and
// English under any other locale.
#include <gtest/gtest.h>

#include <map>

#include "classroom_tool.h"
#include "support/locale_run.h"
#include "support/scratch_dir.h"

namespace {

namespace fs = std::filesystem;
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

struct InBoth {
  std::vector<std::string> args;
  const char* russian;
  const char* english;
};

std::vector<std::pair<std::string, std::string>> Speaking(const std::string& locale) {
  return InLocale(locale).env;
}

// What tiva-classroom tells, on standard output or error, in either
// language: its usage, a refused command line, a set-up's report.
TEST(Messages, ClassroomToolSpeaksTheLocalesLanguage) {
  KIT_SKIP_WITHOUT_LOCALE("ru_RU.UTF-8");
  const InBoth cases[] = {
      {{"--help"}, "tiva-classroom настраивает учебный комплект", "tiva-classroom sets up"},
      {{"bogus"}, "tiva-classroom: неизвестная команда «bogus»", "unknown command \"bogus\""},
      {{"student", "lesson", "--computer", "1"},
       "tiva-classroom: не указан параметр --share\n"
       "Ничего не изменено.",
       "tiva-classroom: --share is missing\nNothing was changed."},
      {{"teacher", "room", "--computers", "3", "--no-settings"}, "Класс ", "Classroom "},
      {{"teacher", "room", "--computers", "3", "--no-settings"},
       " на 3 компьютера:\n",
       " for 3 computers:\n"},
      {{"teacher", "room", "--computers", "5", "--no-settings"},
       " на 5 компьютеров:\n",
       " for 5 computers:\n"},
      {{"teacher", "room", "--computers", "21", "--no-settings"},
       " на 21 компьютер:\n",
       " for 21 computers:\n"},
      {{"start", "tiva"}, "не настроен каталог учителя для tiva", "no teacher's folder"},
  };
  for (const InBoth& said : cases) {
    for (const auto& [locale, text] :
         {std::pair{"ru_RU.UTF-8", said.russian}, std::pair{"C.UTF-8", said.english}}) {
      SCOPED_TRACE(std::string(locale) + ": " + said.args[0]);
      kit_test::ScratchDir home;
      const auto ran = classroom_test::RunClassroom(said.args, home.path(), Speaking(locale));
      EXPECT_NE((ran.out + ran.err).find(text), std::string::npos) << ran.out << ran.err;
    }
  }
}

// Started from the desktop's menu, where no terminal shows it, the reason
// why a program cannot start is shown in a window, in the user's language.
TEST(Messages, NotSetUpWindowSpeaksTheLocalesLanguage) {
  KIT_SKIP_WITHOUT_LOCALE("ru_RU.UTF-8");
  kit_test::ScratchDir home;
  std::map<std::string, std::string> shots;
  for (const char* locale : {"ru_RU.UTF-8", "C.UTF-8"}) {
    const fs::path shot = home.path() / locale;
    auto env = Speaking(locale);
    env.insert(env.end(),
               {{"TIVA_DISPLAY", "headless"}, {"TIVA_KEYS", "shot " + shot.string() + " Enter"}});
    const auto ran =
        classroom_test::RunClassroom({"start", "--window", "tiva_m"}, home.path(), env);
    EXPECT_EQ(ran.exit_code, 1);
    shots[locale] = classroom_test::Read(shot.string() + ".png");
    EXPECT_FALSE(shots[locale].empty()) << locale << ": no window was shown";
  }
  EXPECT_NE(shots["ru_RU.UTF-8"], shots["C.UTF-8"]) << "the window says the same in both";
}
