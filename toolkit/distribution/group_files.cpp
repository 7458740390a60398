/*
 * Reads and writes the two text files of a group: the student list and the list of difficulty
 * levels. Both readers open through one helper, take numbers with TakeLevel and give back one
 * result that holds the status, what was read before a failure and the number of the failing line.
 * A student line is cut by column for the name and by blanks after it, and the writer puts the
 * parts back so that the reader can take them apart again. The message functions turn a failing
 * line number into text.
 */
#include "toolkit/distribution/group_files.h"

#include <algorithm>

#include "core/strings.h"
#include "dos/text_file.h"
#include "toolkit/file_bounds.h"
#include "toolkit/material/replacing_text_file.h"

namespace tiva {
namespace {

constexpr std::size_t kLineChars = 255;
constexpr std::size_t kNameChars = 20;
constexpr std::size_t kMostLevels = 24;
constexpr std::string_view kSeparators = " \t";

// The next whole number of `text` from `pos` on, after blanks; pos moves
// past it. False when there is none or it is no 16-bit whole number.
bool TakeLevel(std::string_view text, std::size_t& pos, int16& level) {
  // With only blanks left, pos stays where it was; a word that fails to convert still moves it.
  const std::size_t start = text.find_first_not_of(kSeparators, pos);
  if (start == std::string_view::npos) return false;
  std::size_t end = text.find_first_of(kSeparators, start);
  if (end == std::string_view::npos) end = text.size();
  pos = end;
  int code = 0;
  rtl::Val(text.substr(start, end - start), level, code);
  return code == 0;
}

std::string LineMessage(std::string_view name, int line, std::string_view what) {
  return std::string(name).append(", стр."_cp).append(rtl::Str(line)).append(what);
}

// Opens a file of the group for reading; the status it leaves `read` in
// when it cannot be read.
template <class Read>
bool Open(dos::TextFile& file, Read& read) {
  // The bound is set before the open, so that try_reset can refuse the file. Any error but a
  // refusal is reported as kMissing.
  file.bound(kEditedFileMost, dos::TextOrigin::kEdited);
  const int error = file.try_reset();
  if (error == 0) return true;
  read.status = FileRead::kMissing;
  if (error == dos::kRefusedFile) {
    read.status = FileRead::kRefused;
    read.refused = RefusalMessage(file);
  }
  return false;
}

}  // namespace

std::string GroupFileName(int group, std::string_view extension) {
  return "a" + rtl::Str(group) + std::string(extension);
}

// The first 20 characters are the name, blanks included, and the level is sought from there on.
// With " 3 05" after the name, Sloj is 3 and PC_Scooler is " 05", its leading blank kept. A line
// of 20 characters or fewer has no level and fails, with student untouched.
bool ReadStudentLine(std::string_view line, Scool_Ch& student) {
  const std::size_t name_end = std::min(line.size(), kNameChars);
  std::size_t pos = name_end;
  int16 level = 0;
  if (!TakeLevel(line, pos, level)) return false;
  student.Fio = line.substr(0, name_end);
  student.Sloj = level;
  student.PC_Scooler = line.substr(pos);
  return true;
}

StudentComputer ComputerOfStudent(std::string_view text) {
  // Only an empty text or exactly three spaces means no computer; one or two spaces end as kBad.
  if (text.empty() || text == "   ") return {StudentComputer::Kind::kNone, 0};
  const std::string_view number = ComputerWithoutBlanks(text);
  StudentComputer computer{StudentComputer::Kind::kBad, 0};
  if (number.empty()) return computer;
  int code = 0;
  rtl::Val(number, computer.number, code);
  if (code == 0) computer.kind = StudentComputer::Kind::kNumber;
  return computer;
}

// The result is a view into text and lives no longer than it does.
std::string_view ComputerWithoutBlanks(std::string_view text) {
  const std::size_t start = text.find_first_not_of(kSeparators);
  if (start == std::string_view::npos) return {};
  return text.substr(start, text.find_last_not_of(kSeparators) + 1 - start);
}

GroupFile ReadGroupFile(std::string_view name) {
  GroupFile group;
  dos::TextFile file(name);
  if (!Open(file, group)) return group;
  group.encoding = file.encoding();
  for (int line_number = 1; !file.eof(); ++line_number) {
    const std::string line = file.read_line(kLineChars);
    // Empty lines are skipped but counted, so bad_line matches the line in the file.
    if (line.empty()) continue;
    Scool_Ch student;
    if (!ReadStudentLine(line, student)) {
      group.status = FileRead::kBad;
      group.bad_line = line_number;
      break;
    }
    // A bad computer doesn't stop the reading as a bad level does: the student is kept and the
    // first such line noted.
    if (group.bad_computer_line == 0 &&
        ComputerOfStudent(student.PC_Scooler).kind == StudentComputer::Kind::kBad)
      group.bad_computer_line = line_number;
    group.students.push_back(student);
  }
  file.close();
  return group;
}

// Nothing is padded here: Fio must fill its 20 columns, and PC_Scooler must be empty or begin with
// a blank. Level 3 with "05" would be written as "305" and read back as the level.
int WriteGroupFile(std::string_view name, std::span<const Scool_Ch> students,
                   dos::TextEncoding encoding) {
  ReplacingTextFile group;
  if (const int error = group.create(name)) return error;
  group.file().set_encoding(encoding);
  for (const Scool_Ch& student : students)
    group.file().writeln(student.Fio, " ", student.Sloj, student.PC_Scooler);
  return group.commit();
}

DifficultyFile ReadDifficultyFile(std::string_view name) {
  DifficultyFile difficulty;
  dos::TextFile file(name);
  if (!Open(file, difficulty)) return difficulty;
  for (int line_number = 1; difficulty.levels.size() < kMostLevels && !file.eof(); ++line_number) {
    // The rest of the line is skipped only when more levels are wanted.
    const std::string line = file.read_str(kLineChars);
    std::size_t pos = 0;
    // TakeLevel also fails at the end of a line, so the search for a non-blank tells a finished
    // line from a bad level. Lines "3 4" and "5" give 3, 4, 5; whatever follows the 24th level is
    // not checked.
    while (difficulty.levels.size() < kMostLevels &&
           line.find_first_not_of(kSeparators, pos) != std::string::npos) {
      int16 level = 0;
      if (!TakeLevel(line, pos, level)) {
        difficulty.status = FileRead::kBad;
        difficulty.bad_line = line_number;
        file.close();
        return difficulty;
      }
      difficulty.levels.push_back(level);
    }
    if (difficulty.levels.size() < kMostLevels) file.skip_line();
  }
  file.close();
  return difficulty;
}

std::string BadLevelMessage(std::string_view name, int line) {
  return LineMessage(name, line, ": неверный уровень"_cp);
}

std::string BadComputerMessage(std::string_view name, int line) {
  return LineMessage(name, line, ": неверная ПЭВМ"_cp);
}

}  // namespace tiva
