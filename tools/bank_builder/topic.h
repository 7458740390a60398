#pragma once
// A topic of the problem bank as the builder holds it: its problems in
// order, each with a name and seven sections of text. Text is held in
// code page 866, as the bank stores it; every line remembers where it came
// from (a source file or a bank file) so that a finding can name the place.

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace bank {

struct Origin {
  std::string file;
  int line = 0;  // 1-based; 0 when the finding is about the whole file
};

struct TextLine {
  std::string text;  // code page 866
  Origin origin;
};

// The sections in the order the text file and the catalogue hold them.
enum Section { kStatement, kMethod, kAlgorithm, kBasic, kPascal, kInput, kResults };
inline constexpr int kSectionCount = 7;

// Source headings of the sections, in UTF-8 as a teacher types them.
inline constexpr std::array<std::string_view, kSectionCount> kHeadings = {
    "== Условие",
    "== Метод решения",
    "== Алгоритм",
    "== Бейсик программа",
    "== Паскаль программа",
    "== Исходные данные",
    "== Результат выполнения"};

// Every line of a source that begins so is a heading.
inline constexpr std::string_view kHeadingMark = "==";

// The heading of the suggested difficulty level, which stands between the
// name and the first section in a source. The level is no part of the
// material: the build writes the levels of a topic to a file of their own.
inline constexpr std::string_view kLevelHeading = "== Уровень сложности";
inline constexpr int kLowestLevel = 1;
inline constexpr int kHighestLevel = 5;
// The level of a problem whose source gives none.
inline constexpr int kAssumedLevel = 3;

struct Problem {
  Origin file;  // the source file, or the catalogue line in a bank
  TextLine name;
  int level = 0;  // the suggested level; 0 when none is known (a bank without its levels)
  std::array<std::vector<TextLine>, kSectionCount> sections;
  // False when the source could not be read section by section; the
  // checks that would only repeat that error then stay silent.
  bool complete = true;
};

struct Topic {
  std::vector<Problem> problems;
};

}  // namespace bank
