#include "toolkit/material/material_assembly.h"

#include <array>
#include <string>

#include "core/cp866.h"
#include "dos/text_file.h"
#include "toolkit/file_bounds.h"
#include "toolkit/material/replacing_text_file.h"

namespace tiva {
namespace {
using namespace rtl::literals;

// Lines of the bank's text are copied up to this many characters.
constexpr std::size_t kLineChars = 80;
constexpr int kProblems = 24;

// One section of a problem: its mark in the section marks, its heading
// line, and its line range in the text file as positions in s1..s8.
struct Section {
  int mark;
  std::string_view heading;
  int first;  // index into s1..s8 of its first line
  int last;   // index of the line after its last, or of the last line itself
  bool last_inclusive;
};

std::string Heading(std::string_view title) {
  return std::string(24, ' ') + std::string(title);
}

// Opens a bank file of at most `most` bytes: 0, or the failure `missing` or
// `bad` as the file is missing or refused.
Assembly OpenBankFile(dos::TextFile& file, std::size_t most, Assembly missing, Assembly bad) {
  file.bound(most);
  const int error = file.try_reset();
  if (error == 0) return Assembly::kWritten;
  return error == dos::kRefusedFile ? bad : missing;
}

// A catalogue line gives a problem: its line numbers start at 1 and do not
// go down, and the last section ends at most a line before the results
// start (an empty problem ends so).
bool GivesAProblem(const std::array<int16, 9>& s) {
  if (s[1] < 1) return false;
  for (int i = 2; i <= 7; ++i)
    if (s[i] < s[i - 1]) return false;
  return s[8] >= s[7] - 1;
}

// Reopens `file` and skips `lines` lines.
void Reposition(dos::TextFile& file, int lines) {
  file.reset();
  for (int i = 0; i < lines; ++i) file.skip_line();
}

}  // namespace

std::string_view AssemblyFailureText(Assembly result) {
  switch (result) {
    case Assembly::kNoCatalogue:
      return "Нет каталожного файла"_cp;
    case Assembly::kNoNames:
      return "Нет файла названий"_cp;
    case Assembly::kNoText:
      return "Нет текстового файла"_cp;
    case Assembly::kNoTarget:
      return "Нет каталога для рассылки"_cp;
    case Assembly::kBadCatalogue:
      return "Неверный каталожный файл"_cp;
    case Assembly::kBadNames:
      return "Неверный файл названий"_cp;
    case Assembly::kBadText:
      return "Неверный текстовый файл"_cp;
    case Assembly::kWritten:
      break;
  }
  return {};
}

Assembly AssembleMaterial(const Selection& selection, std::string_view target) {
  const std::string stem = "a" + std::string(selection.topic);
  dos::TextFile catalogue(stem + ".kat");
  dos::TextFile names(stem + ".naz");
  dos::TextFile text(stem + ".txt");
  for (const Assembly opened :
       {OpenBankFile(catalogue, kBankListMost, Assembly::kNoCatalogue, Assembly::kBadCatalogue),
        OpenBankFile(names, kBankListMost, Assembly::kNoNames, Assembly::kBadNames),
        OpenBankFile(text, kBankTextMost, Assembly::kNoText, Assembly::kBadText)})
    if (opened != Assembly::kWritten) return opened;
  ReplacingTextFile material;
  if (material.create(target) != 0) return Assembly::kNoTarget;
  dos::TextFile& out = material.file();

  const std::string statement_heading = "   ";
  const std::string headings[] = {
      Heading("Метод решения"_cp),    Heading("Алгоритм"_cp),
      Heading("Бейсик программа"_cp), Heading("Паскаль программа"_cp),
      Heading("Исходные данные"_cp),  Heading("Результат выполнения"_cp)};
  // Statement s1..s2−1, method s2..s3−1, …, input data s6..s7−1, results s7..s8.
  const std::array<Section, 7> sections = {{{2, statement_heading, 1, 2, false},
                                            {3, headings[0], 2, 3, false},
                                            {4, headings[1], 3, 4, false},
                                            {5, headings[2], 4, 5, false},
                                            {6, headings[3], 5, 6, false},
                                            {7, headings[4], 6, 7, false},
                                            {8, headings[5], 7, 8, true}}};
  const bool with_headings = selection.punkt_on != 2;

  for (int problem = 1; problem <= kProblems; ++problem) {
    // Every catalogue line is read, so that line J always belongs to problem J.
    std::array<int16, 9> s{};  // s1..s8 of the catalogue line
    for (int i = 1; i <= 8; ++i) catalogue.read(s[i]);
    catalogue.skip_line();
    if (problem == 1 && !GivesAProblem(s)) return Assembly::kBadCatalogue;
    if (selection.problems[problem] != 1) continue;

    if (problem > 1) Reposition(names, problem - 1);
    const std::string name = names.read_line(kLineChars);
    out.writeln(" ");
    out.writeln(std::string(18, ' '), problem, ".", name);
    out.writeln(" ");

    if (s[1] > 1) Reposition(text, s[1] - 1);
    // The text is read strictly forward: the lines of an unwanted section
    // are read and dropped.
    for (const Section& section : sections) {
      const bool wanted = selection.sections[section.mark] == 1;
      if (wanted && with_headings) out.writeln(section.heading);
      const int first = s[section.first];
      const int last = section.last_inclusive ? s[section.last] : s[section.last] - 1;
      for (int line = first; line <= last; ++line) {
        const std::string copied = text.read_line(kLineChars);
        if (wanted) out.writeln(copied);
      }
    }
  }
  catalogue.close();
  names.close();
  text.close();
  return material.commit() == 0 ? Assembly::kWritten : Assembly::kNoTarget;
}

}  // namespace tiva
