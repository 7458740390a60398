// The programs speak the language of the user's locale: Russian under
// ru_RU.UTF-8, from the catalogue the build lays out beside them, and
// English under any other locale.
#include <gtest/gtest.h>

#include <map>
#include <span>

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
      {{"teacher", "room", "--computers", "3", "--teacher", "no-such-account"},
       "--teacher: на этом компьютере нет учётной записи «no-such-account»",
       "--teacher: there is no account \"no-such-account\" on this computer"},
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

struct PlatformCase {
  const char* program;
  std::vector<std::string> args;
  const char* folder;  // where it runs, in the scratch folder
  std::vector<std::pair<std::string, std::string>> env;
  const char* russian;
  const char* english;
};

// Runs each case's program in its folder of `work` under a Russian and an
// English locale: it fails, and says on standard error what the case says.
void ExpectSaidInBothLanguages(std::span<const PlatformCase> cases, const fs::path& work) {
  for (const PlatformCase& said : cases) {
    for (const auto& [locale, text] :
         {std::pair{"ru_RU.UTF-8", said.russian}, std::pair{"C.UTF-8", said.english}}) {
      SCOPED_TRACE(std::string(locale) + ": " + said.program + " in " + said.folder);
      kit_test::RunOptions options;
      options.env = said.env;
      options.dir = work / said.folder;
      options = InLocale(locale, std::move(options));
      const auto ran = kit_test::RunProgram(kit_test::BinPath(said.program), said.args, options);
      EXPECT_NE(ran.exit_code, 0);
      EXPECT_NE(ran.err.find(text), std::string::npos) << ran.err;
    }
  }
}

// What the platform itself tells a person on standard error is in the
// user's language too: a settings file it refuses, a setting it cannot
// use, why no window opens, what went wrong with a file after a runtime
// error's number. File names, settings and values stay as they are.
TEST(Messages, PlatformSpeaksTheLocalesLanguage) {
  KIT_SKIP_WITHOUT_LOCALE("ru_RU.UTF-8");
  kit_test::ScratchDir work;
  classroom_test::Write(work.path() / "config/classroom-kit/drives.conf", "# drives\ngarbage\n");
  classroom_test::Write(work.path() / "number/test.in", "abc 3\n");
  classroom_test::Write(work.path() / "letter/test.in", "5 3\ncafé\n");
  const std::string config = (work.path() / "config").string();
  const PlatformCase cases[] = {
      {"tiva_command",
       {"/C", "copy", "F:\\x", "y"},
       ".",
       {{"XDG_CONFIG_HOME", config}},
       "/drives.conf:2: ожидается строка вида ИМЯ=ЗНАЧЕНИЕ, а не «garbage»\n",
       "/drives.conf:2: expected NAME=VALUE, not \"garbage\"\n"},
      {"tiva",
       {},
       ".",
       {{"TIVA_DISPLAY", "bogus"}},
       "TIVA_DISPLAY=bogus: ожидается window или headless\n",
       "TIVA_DISPLAY=bogus: expected window or headless\n"},
      {"tiva",
       {},
       ".",
       {{"DISPLAY", ""}, {"WAYLAND_DISPLAY", ""}},
       "tiva: для графики нужен дисплей, а он не указан: задайте в DISPLAY работающий дисплей X "
       "(или WAYLAND_DISPLAY) либо TIVA_DISPLAY=headless для работы без окна\n",
       "tiva: graphics need a display, and no display is named: set DISPLAY to a running X "
       "display (or WAYLAND_DISPLAY), or TIVA_DISPLAY=headless to run without a window\n"},
      {"factorial_power",
       {},
       "number",
       {},
       "Runtime error 106: неверный формат числа: test.in, строка 1: «abc» — не целое число\n",
       "Runtime error 106: invalid numeric format: test.in, line 1: \"abc\" is not a whole "
       "number\n"},
      {"factorial_power",
       {},
       "letter",
       {},
       "Runtime error 100: ошибка чтения с диска: test.in, строка 2: буквы U+00E9 нет в кодовой "
       "странице 866\n",
       "Runtime error 100: disk read error: test.in, line 2: the letter U+00E9 is not in code page "
       "866\n"},
  };
  ExpectSaidInBothLanguages(cases, work.path());
}

// The sample programs say what is wrong with a pupil's input file in the
// user's language, counted words agreeing with their numbers.
TEST(Messages, SamplesTellWhatIsWrongWithTheirInputInTheLocalesLanguage) {
  KIT_SKIP_WITHOUT_LOCALE("ru_RU.UTF-8");
  kit_test::ScratchDir work;
  classroom_test::Write(work.path() / "points/z1input.dat", "4\r\n0 0 1\r\n10 0 1\r\n20 0 1\r\n");
  classroom_test::Write(work.path() / "pairs/input.dat",
                        "2 2\r\nA\r\nB\r\nx\r\ny\r\n1 1\r\n1 2\r\n2 1\r\n");
  classroom_test::Write(work.path() / "person/input.dat",
                        "2 1\r\nA\r\nB\r\nx\r\ny\r\n1 1\r\n3 2\r\n");
  classroom_test::Write(work.path() / "short/test.in", "5 3\n");
  const PlatformCase cases[] = {
      {"best_site",
       {},
       "points",
       {},
       "z1input.dat, N = 4, а в файле 3 точки\n",
       "z1input.dat, N = 4, but the file holds 3 points\n"},
      {"assignments",
       {},
       "pairs",
       {},
       "input.dat, строка 9: файл кончился, а нужны 4 строки с номерами человека и предмета\n",
       "input.dat, line 9: end of file, 4 lines of a person and an item expected\n"},
      {"assignments",
       {},
       "person",
       {},
       "input.dat, строка 7: номер человека 3, а должен быть от 1 до 2\n",
       "input.dat, line 7: person 3, 1 to 2 expected\n"},
      {"factorial_power",
       {},
       "short",
       {},
       "test.in кончается на паре 2, а нужно 20 пар чисел N и K\n",
       "test.in ends at pair 2; 20 pairs of N and K are needed\n"},
  };
  ExpectSaidInBothLanguages(cases, work.path());
}

struct ToolCase {
  const char* program;
  std::vector<std::string> args;
  const char* russian;
  const char* english;
};

// Runs the tool in `dir` under a Russian and an English locale, and checks
// what it did with the text expected in each.
template <typename Check>
void InBothLanguages(const ToolCase& tool, const fs::path& dir, Check check) {
  for (const auto& [locale, text] :
       {std::pair{"ru_RU.UTF-8", tool.russian}, std::pair{"C.UTF-8", tool.english}}) {
    SCOPED_TRACE(std::string(locale) + ": " + tool.program + " " + tool.args[0]);
    kit_test::RunOptions options = InLocale(locale);
    options.dir = dir;
    check(kit_test::RunProgram(kit_test::BinPath(tool.program), tool.args, options), text);
  }
}

// The quiz writer and the bank builder, on a source with faults, report
// each fault with its file and line in the user's language.
TEST(Messages, QuizWriterAndBankBuilderSpeakTheLocalesLanguage) {
  KIT_SKIP_WITHOUT_LOCALE("ru_RU.UTF-8");
  kit_test::ScratchDir work;
  classroom_test::Write(work.path() / "questions.txt", "? Вопрос\n1) да\n2) нет\n= 4\n");
  classroom_test::Write(work.path() / "topic/01.txt", "Задача\n== Условие\nтекст\n");
  classroom_test::Write(work.path() / "huge.txt", std::string(256 * 1024 + 1, '?'));
  const ToolCase cases[] = {
      {"quiz_writer",
       {"questions.txt", "Test.tst"},
       "questions.txt:1: у вопроса нет ответа 3\nquestions.txt:4: правильный ответ должен быть 1, "
       "2 или 3, а не «4»\nTest.tst: файл не записан\n",
       "questions.txt:1: the question has no answer 3\nquestions.txt:4: the right answer must be "
       "1, 2 or 3, not \"4\"\nTest.tst: not written\n"},
      {"quiz_writer",
       {"missing.txt"},
       "missing.txt: не удаётся прочитать\n",
       "missing.txt: cannot be read\n"},
      {"quiz_writer",
       {"huge.txt"},
       "huge.txt: больше 262144 байт — предел для такого файла\n",
       "huge.txt: larger than 262144 bytes, the most it can hold\n"},
      {"bank_builder",
       {"build", "topic", "bank/a1"},
       ": ошибка: файл кончается до заголовка «== Метод",
       ": error: the file ends before the heading «== Метод"},
      {"bank_builder",
       {"build", "topic", "bank/a1"},
       "bank_builder: для bank/a1 ничего не записано",
       "bank_builder: nothing written for bank/a1"},
  };
  for (const ToolCase& tool : cases) {
    InBothLanguages(tool, work.path(), [](const kit_test::Ran& ran, const std::string& text) {
      EXPECT_EQ(ran.exit_code, 1);
      EXPECT_NE(ran.err.find(text), std::string::npos) << ran.err;
    });
  }
}

// Every tool answers --help with its usage on standard output and exit code
// 0, in the user's language; the command interpreter answers in Russian, as
// the DOS it stands in for did.
TEST(Messages, EveryToolAnswersHelp) {
  KIT_SKIP_WITHOUT_LOCALE("ru_RU.UTF-8");
  const ToolCase cases[] = {
      {"tiva-classroom", {"--help"}, "tiva-classroom настраивает", "tiva-classroom sets up"},
      {"tiva-classroom",
       {"teacher", "room", "--help"},
       "tiva-classroom настраивает",
       "tiva-classroom sets up"},
      {"bank_builder",
       {"--help"},
       "Использование: bank_builder build КАТАЛОГ_ТЕМЫ БАНК\n",
       "usage: bank_builder build SOURCE_DIR BANK\n"},
      {"quiz_writer",
       {"--help"},
       "Использование: quiz_writer ИСХОДНЫЙ_ФАЙЛ [ФАЙЛ_ТЕСТА]\n",
       "usage: quiz_writer SOURCE [TEST_FILE]\n"},
      {"tiva_command",
       {"--help"},
       "tiva_command выполняет одну команду",
       "tiva_command выполняет одну команду"},
      {"tiva_command",
       {"/?"},
       "tiva_command выполняет одну команду",
       "tiva_command выполняет одну команду"},
  };
  kit_test::ScratchDir work;
  for (const ToolCase& tool : cases) {
    InBothLanguages(tool, work.path(), [](const kit_test::Ran& ran, const std::string& text) {
      EXPECT_EQ(ran.exit_code, 0) << ran.err;
      EXPECT_EQ(ran.out.rfind(text, 0), 0u) << ran.out;
      EXPECT_EQ(ran.err, "");
    });
  }
}
