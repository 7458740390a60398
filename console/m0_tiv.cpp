// The topic menu: the nine built-in topics, or the list in "tema.lst".
// Where Enter on a button and Esc lead is the chooser's table:
// Activate and StepBack in toolkit/chooser/transitions.cpp.

#include <algorithm>
#include <iterator>

#include "console/caption_list.h"
#include "console/console.h"
#include "console/screens.h"
#include "core/cp866.h"
#include "core/runtime_error.h"
#include "dos/text_file.h"
#include "gfx/graph.h"
#include "toolkit/chooser/chooser.h"
#include "toolkit/dialogs.h"
#include "toolkit/edition.h"
#include "toolkit/file_bounds.h"
#include "toolkit/state.h"

namespace tiva {
namespace {
using namespace rtl::literals;

constexpr std::string_view kTitle = "Выбеpите одну тему"_cp;
constexpr std::string_view kHint = "Enter-переход в следующее меню      Esc-выход"_cp;

constexpr std::string_view kBuiltInTopics[] = {
    "Линейные алгоритмы"_cp, "Разветвляющиеся алгоритмы"_cp, "Циклы с параметром"_cp,
    "Цикл с условием"_cp,    "Одномерные массивы"_cp,        "Двумерные массивы"_cp,
    "Инженерные задачи"_cp,  "Экономические задачи"_cp,      "Обучающие программы"_cp,
};
constexpr int kBuiltInCount = static_cast<int>(std::size(kBuiltInTopics));
// tiva names a topic's bank files with its number in one digit (a1.kat ..
// a9.kat): a tenth topic would need a wider t0 and file names.
static_assert(kBuiltInCount <= 9, "built-in topic numbers are one digit in the bank's file names");

// Reads the topic list into NameOfTema; without the file the console
// cannot go on and ends.
int ReadTopicList() {
  dos::TextFile list("tema.lst");
  list.bound(kEditedFileMost, dos::TextOrigin::kEdited);
  if (const int error = list.try_reset()) {
    Stop(error == dos::kRefusedFile ? RefusalMessage(list) : "Нет файла tema.lst"_cp);
    graph::CloseGraph();
    rtl::Halt(1);
  }
  return std::min(ReadCaptions(list, state.NameOfTema), kListButtons);
}

}  // namespace

void m0_tiv() {
  if (!edition().topics_from_file) {
    for (int k = 1; k <= kBuiltInCount; ++k) state.NameOfTema[k] = kBuiltInTopics[k - 1];
    ClearWorkArea();
    Menu(kTitle, kHint, 200, 440, 30, 50, 30, kBuiltInCount, 320, 39);
  } else {
    const int n = ReadTopicList();
    const ListLayout l = LayOutList(n);
    ClearWorkArea();
    Menu(kTitle, kHint, l.LX1, l.RX1, l.LX2, l.RX2, l.MInter, n, l.MX_Arr, l.MY_Arr);
  }
  state.Num_Reg = 0;
}

}  // namespace tiva
