#include "toolkit/material/material_assembly.h"

#include <cerrno>
#include <filesystem>

#include "core/cp866.h"
#include "core/strings.h"
#include "dos/dos_path.h"
#include "dos/replacing_file.h"
#include "toolkit/file_bounds.h"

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
  int heading;  // index into Headings(), or -1 for the statement's
  int first;    // index into s1..s8 of its first line
  int last;     // index of the line after its last, or of the last line itself
  bool last_inclusive;
};

// Statement s1..s2−1, method s2..s3−1, …, input data s6..s7−1, results s7..s8.
constexpr Section kSections[] = {{2, -1, 1, 2, false}, {3, 0, 2, 3, false}, {4, 1, 3, 4, false},
                                 {5, 2, 4, 5, false},  {6, 3, 5, 6, false}, {7, 4, 6, 7, false},
                                 {8, 5, 7, 8, true}};

// The heading line of a section, from its index in kSections' headings.
std::string Heading(int which) {
  if (which < 0) return "   ";
  const std::string_view titles[] = {"Метод решения"_cp,    "Алгоритм"_cp,
                                     "Бейсик программа"_cp, "Паскаль программа"_cp,
                                     "Исходные данные"_cp,  "Результат выполнения"_cp};
  return std::string(24, ' ').append(titles[which]);
}

void AddLine(std::string& out, std::string_view line) {
  out.append(line).append("\r\n");
}

// The lines of a section from line number first to last, none when last
// comes before first.
long Count(long first, long last) {
  return last >= first ? last - first + 1 : 0;
}

// Opens a bank file of at most `most` bytes: kWritten, or the failure
// `missing` or `bad` as the file is missing or refused.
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

// Where a write's failure lies: the space, the disk's protection or the disk.
Assembly WriteFailure(int host_error) {
  if (host_error == ENOSPC || host_error == EDQUOT || host_error == EFBIG)
    return Assembly::kNoSpace;
  if (host_error == EROFS) return Assembly::kReadOnly;
  return Assembly::kWriteFailed;
}

// The directory a DOS path starts from: its drive's root, the current
// drive's root, the host's root for a host path, or the current directory.
std::string_view PathStart(std::string_view dos_path) {
  if (dos_path.size() >= 2 && dos_path[1] == ':') return dos_path.substr(0, 2);
  if (!dos_path.empty() && (dos_path[0] == '\\' || dos_path[0] == '/'))
    return dos_path.substr(0, 1);
  return ".";
}

}  // namespace

MaterialBank::MaterialBank(std::string_view topic, const mas1& sections, int punkt_on)
    : topic_(topic), sections_(sections), punkt_on_(punkt_on) {}

Assembly MaterialBank::open() {
  const std::string stem = "a" + topic_;
  catalogue_.assign(stem + ".kat");
  names_.assign(stem + ".naz");
  text_.assign(stem + ".txt");
  for (const Assembly opened :
       {OpenBankFile(catalogue_, kBankListMost, Assembly::kNoCatalogue, Assembly::kBadCatalogue),
        OpenBankFile(names_, kBankListMost, Assembly::kNoNames, Assembly::kBadNames),
        OpenBankFile(text_, kBankTextMost, Assembly::kNoText, Assembly::kBadText)})
    if (opened != Assembly::kWritten) return opened;
  // Every catalogue line is read, so that line J always belongs to problem J.
  for (int problem = 1; problem <= kProblems; ++problem) {
    for (int i = 1; i <= 8; ++i) catalogue_.read(lines_[problem][i]);
    catalogue_.skip_line();
    if (problem == 1 && !GivesAProblem(lines_[1])) return Assembly::kBadCatalogue;
  }
  catalogue_.close();
  return Assembly::kWritten;
}

void MaterialBank::seek_line(dos::TextFile& file, long& at, long line) {
  if (line < at) {
    file.reset();
    at = 0;
  }
  for (; at < line; ++at) file.skip_line();
}

const std::string& MaterialBank::part(int j, long from, long& to) {
  const auto& s = lines_[j];
  to = from;
  for (const Section& section : kSections) {
    const long last = section.last_inclusive ? s[section.last] : s[section.last] - 1;
    to += Count(s[section.first], last);
  }
  const auto [kept, made] = parts_.try_emplace({j, from});
  std::string& out = kept->second;
  if (!made) return out;

  seek_line(names_, names_at_, j - 1);
  const std::string name = names_.read_line(kLineChars);
  ++names_at_;
  AddLine(out, " ");
  AddLine(out, std::string(18, ' ') + rtl::Str(j) + "." + name);
  AddLine(out, " ");

  // The text is read strictly forward: the lines of an unwanted section
  // are read and dropped.
  seek_line(text_, text_at_, from);
  const bool with_headings = punkt_on_ != 2;
  for (const Section& section : kSections) {
    const bool wanted = sections_[section.mark] == 1;
    if (wanted && with_headings) AddLine(out, Heading(section.heading));
    const long last = section.last_inclusive ? s[section.last] : s[section.last] - 1;
    for (long line = s[section.first]; line <= last; ++line) {
      const std::string copied = text_.read_line(kLineChars);
      if (wanted) AddLine(out, copied);
    }
  }
  text_at_ = to;
  return out;
}

const std::string& MaterialBank::material(const mas& problems) {
  std::array<bool, 25> marks{};
  for (int j = 1; j <= kProblems; ++j) marks[j] = problems[j] == 1;
  if (last_problems_ == marks) return last_material_;
  last_material_.clear();
  // A problem's text starts at the line before its s1; one whose s1 is 1
  // or less goes on from where the problem before it in this material
  // ended, the first from the file's start.
  long at = 0;
  for (int j = 1; j <= kProblems; ++j) {
    if (!marks[j]) continue;
    const long from = lines_[j][1] > 1 ? lines_[j][1] - 1 : at;
    last_material_ += part(j, from, at);
  }
  last_problems_ = marks;
  return last_material_;
}

Assembly MaterialBank::write(const mas& problems, std::string_view target, bool own_links) {
  const std::string& bytes = material(problems);
  const auto resolved = dos::ResolvePath(target, dos::PathUse::kCreate);
  if (resolved.error != 0) return Assembly::kNoTarget;
  std::filesystem::path trusted;
  if (own_links) {
    const auto start = dos::ResolvePath(PathStart(target), dos::PathUse::kExisting);
    if (start.error != 0) return Assembly::kNoTarget;
    trusted = start.host;
  }
  dos::ReplacingFile file;
  if (const int error = file.create(resolved.host, trusted)) {
    const Assembly failure = WriteFailure(error);
    return failure == Assembly::kWriteFailed ? Assembly::kNoTarget : failure;
  }
  int error = file.write(bytes);
  if (error == 0) error = file.commit();
  return error == 0 ? Assembly::kWritten : WriteFailure(error);
}

std::string AssemblyFailureText(Assembly result, std::string_view where) {
  const auto failed = [where](std::string_view reason) {
    return std::string(where).append(": ").append(reason);
  };
  switch (result) {
    case Assembly::kNoCatalogue:
      return std::string("Нет каталожного файла"_cp);
    case Assembly::kNoNames:
      return std::string("Нет файла названий"_cp);
    case Assembly::kNoText:
      return std::string("Нет текстового файла"_cp);
    case Assembly::kNoTarget:
      return std::string("Нет каталога для рассылки"_cp);
    case Assembly::kBadCatalogue:
      return std::string("Неверный каталожный файл"_cp);
    case Assembly::kBadNames:
      return std::string("Неверный файл названий"_cp);
    case Assembly::kBadText:
      return std::string("Неверный текстовый файл"_cp);
    case Assembly::kNoSpace:
      return failed("нет места на диске"_cp);
    case Assembly::kReadOnly:
      return failed("диск только для чтения"_cp);
    case Assembly::kWriteFailed:
      return failed("ошибка записи на диск"_cp);
    case Assembly::kWritten:
      break;
  }
  return {};
}

Assembly AssembleMaterial(const Selection& selection, std::string_view target) {
  MaterialBank bank(selection.topic, selection.sections, selection.punkt_on);
  if (const Assembly opened = bank.open(); opened != Assembly::kWritten) return opened;
  return bank.write(selection.problems, target);
}

}  // namespace tiva
