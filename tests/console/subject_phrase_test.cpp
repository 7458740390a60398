// The subject phrase: "по " and the subject declined word by word.
#include <gtest/gtest.h>

#include "console/console.h"
#include "core/cp866.h"
#include "toolkit/state.h"

namespace {

struct Declension {
  const char* subject;  // UTF-8
  const char* phrase;   // UTF-8
};

TEST(SubjectPhrase, DeclensionTable) {
  const Declension cases[] = {
      // One row of the table each.
      {"Информатика", "по Информатике"},
      {"История", "по Истории"},
      {"Высшая математика", "по Высшей математике"},
      {"Мировая художественная культура", "по Мировой художественной культуре"},
      {"Русский язык", "по Русскому языку"},
      {"Черчение", "по Черчению"},
      {"Новое", "по Новому"},
      {"Основы", "по Основам"},
      {"Труд", "по Труду"},
      {"Физика и химия", "по Физике и химии"},
      // Endings the table does not change.
      {"Пение и рисование", "по Пению и рисованию"},
      {"Музыка, пение", "по Музыка, пению"},
      {"Статья", "по Статья"},
      {"Поле", "по Поле"},
      {"Алгебра2", "по Алгебра2"},
      // Capitals stay as they are.
      {"ИНФОРМАТИКА", "по ИНФОРМАТИКА"},
      {"ТРУД", "по ТРУД"},
      {"ОБЖ и Труд", "по ОБЖ и Труду"},
      {"ALGEBRA", "по ALGEBRA"},
      // One-letter words: only а and ы change.
      {"а", "по е"},
      {"ы", "по ам"},
      {"й", "по й"},
      {"я", "по я"},
      {"е", "по е"},
      {"ю", "по ю"},
      // Two-letter words.
      {"ая", "по ой"},
      {"ий", "по ому"},
      {"ие", "по ию"},
      {"ое", "по ому"},
      {"ия", "по ии"},
      {"ед", "по еду"},
      {"шая", "по шей"},
      // Blanks before and between the words stay where they are; blanks
      // after the subject are dropped.
      {"", "по "},
      {" Информатика", "по  Информатике"},
      {"Русский  язык", "по Русскому  языку"},
      {"Основы ", "по Основам"},
      {"Информатика   ", "по Информатике"},
      {"Физика и химия ", "по Физике и химии"},
      {"   ", "по "},
  };
  for (const Declension& c : cases) {
    SCOPED_TRACE(c.subject);
    tiva::Prep_Subj(rtl::to_cp866(c.subject));
    EXPECT_EQ(rtl::to_utf8(tiva::state.subj.view()), c.phrase);
  }
}

TEST(SubjectPhrase, KeepsAtMost255Characters) {
  tiva::Prep_Subj(std::string(300, 'x'));
  EXPECT_EQ(tiva::state.subj.length(), 255u);
}

}  // namespace
