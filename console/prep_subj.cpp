// The subject phrase of the splash screen: "по " and the subject in the
// dative, word by word. Only the endings of words in lowercase Cyrillic
// letters are changed; a word in capitals stays as it is. Blanks after the
// subject are dropped first: they end no word, and the last word would
// otherwise be taken for one ending in a blank ("Основы " gave
// "по Основам у").

#include <string>

#include "console/console.h"
#include "core/cp866.h"
#include "toolkit/state.h"

namespace tiva {

using namespace rtl::literals;

namespace {

char Cp(std::string_view letter) {
  return letter[0];
}

// The dative ending of the word whose last letter is text[last] (0-based).
void DeclineWord(std::string& text, std::size_t last) {
  const char letter = text[last];
  // The letter k places before the last one, or 0 when the text has none.
  const auto before = [&](std::size_t k) { return last >= k ? text[last - k] : '\0'; };
  const auto replace_last = [&](std::size_t count, std::string_view ending) {
    text.replace(last + 1 - count, count, ending);
  };
  const bool has_two_letters = last >= 1 && text[last - 1] != ' ';
  if (letter == Cp("а"_cp)) {
    replace_last(1, "е"_cp);
  } else if (letter == Cp("я"_cp) && before(1) == Cp("и"_cp)) {
    replace_last(1, "и"_cp);
  } else if (letter == Cp("я"_cp) && before(1) == Cp("а"_cp)) {
    replace_last(2, before(2) == Cp("ш"_cp) ? "ей"_cp : "ой"_cp);
  } else if (letter == Cp("й"_cp)) {
    if (has_two_letters) replace_last(2, "ому"_cp);
  } else if (letter == Cp("е"_cp) && before(1) == Cp("и"_cp)) {
    replace_last(1, "ю"_cp);
  } else if (letter == Cp("е"_cp) && before(1) == Cp("о"_cp)) {
    replace_last(2, "ому"_cp);
  } else if (letter == Cp("ы"_cp)) {
    replace_last(1, "ам"_cp);
  } else if (letter != Cp("я"_cp) && letter != Cp("е"_cp)) {
    const char prev = before(1);
    for (const std::string_view vowel : {"е"_cp, "и"_cp, "у"_cp, "ы"_cp, "ю"_cp})
      if (prev == Cp(vowel)) {
        text.insert(last + 1, 1, Cp("у"_cp));
        break;
      }
  }
}

}  // namespace

void Prep_Subj(std::string_view InstStr) {
  std::string text(InstStr.substr(0, InstStr.find_last_not_of(' ') + 1));
  // From the last character to the first, so that a changed ending never
  // moves the words still to come.
  for (std::size_t i = text.size(); i-- > 0;)
    if (i + 1 == text.size() || text[i + 1] == ' ') DeclineWord(text, i);
  state.subj = std::string("по "_cp) + text;
}

}  // namespace tiva
