#pragma once
// Whole console runs in a classroom of the demo's files: the built bank,
// and the configuration, topic list and help pages of data/classroom in
// code page 866 with CR LF, as the classroom script lays them out. And
// each edition's keys from the splash screen to the output-mode menu.

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "core/cp866.h"
#include "support/headless_run.h"

namespace kit_test {

// A UTF-8 source file of the demo classroom as the classroom holds it: in
// code page 866 with CR LF line ends.
inline std::string ReadUtf8AsDos(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  std::string dos;
  for (char c : rtl::to_cp866(text)) {
    if (c == '\n') dos += '\r';
    dos += c;
  }
  return dos;
}

class DemoClassroomRun : public HeadlessRun {
 protected:
  void SetUp() override {
    HeadlessRun::SetUp();
    for (const auto& entry : std::filesystem::directory_iterator(KIT_BANK_DIR))
      if (entry.is_regular_file())
        std::filesystem::copy_file(entry.path(), dir() / entry.path().filename());
    const std::filesystem::path classroom =
        std::filesystem::path(KIT_SOURCE_DIR) / "data" / "classroom";
    for (const char* name : {"tiva.cfg", "tema.lst", "tiva.hlp"})
      put(name, ReadUtf8AsDos(classroom / name));
  }
};

// An edition's way to the output-mode menu: a topic, two of its problems
// and every section marked, on the EGA and on the CGA screen, whose arrow
// steps are shorter.
struct EditionRoute {
  const char* program;
  const char* to_output_ega;
  const char* to_output_cga;
  const char* topic_title;  // the chosen topic as the first printed sheet names it
};

// tiva: topic 1 under the arrow. tiva_m: nine topics with the arrow right
// of the column, on topic 5; its 24 problems in two columns with the arrow
// right of the first, two steps left and four up onto problem 1.
// Seven sections marked, and Enter on the eighth (which tiva_m marks too).
inline const EditionRoute kEditionRoutes[] = {
    {"tiva", R"("x" Enter Ins Ins Enter Ins Ins Ins Ins Ins Ins Ins Enter)",
     R"("x" Enter Ins Ins Enter Ins Ins Ins Ins Ins Ins Ins Enter)", "1.Линейные алгоритмы"},
    {"tiva_m",
     R"("x" Left Left Enter Left Left Up Up Up Up Ins Ins Enter Ins Ins Ins Ins Ins Ins Ins Enter)",
     R"("x" Left Left Enter Left Left Up Up Up Up Ins Ins Enter Ins Ins Ins Ins Ins Ins Ins Enter)",
     "5.Одномерные массивы"},
};

// Leaves from a menu: Home, then Esc on the topic menu and yes.
inline constexpr const char* kLeave = R"( Home Esc "y")";

}  // namespace kit_test
