#pragma once
// The two files of a student group, both in the current directory beside
// the problem bank and named by the group's number: the group file
// "a" + number + ".dif" lists the students, the difficulty file
// "a" + number + ".sl" gives the levels of the topic's problems.
//
// A group file line is a student: the name in columns 1 to 20 (filled up
// with blanks), then the level as a whole number after any blanks, then
// the computer as text up to the end of the line, normally a blank and two
// digits. The computer is the whole number in that text between any blanks
// (" 05" and " 05 " are computer 5); an empty text or three blanks mean no
// computer, and any other text names none and makes the file unfit for
// sending. Lines written back are the name as held, one blank, the level
// and the computer text, so a line read and written is unchanged. An empty
// line holds no student.
//
// The difficulty file holds whole numbers separated by blanks or line
// ends: the k-th is the level of problem k. The console takes at most 24,
// one for each problem a topic can have.
//
// Both are read up to the 255th character of a line, like every text the
// console reads; the rest of a longer line is skipped. Either may be in
// code page 866 or in UTF-8, and a group file is written back in the
// encoding it was read in; a file larger than a group or a list of levels
// can be is refused unread.

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/cp866.h"
#include "dos/text_encoding.h"
#include "toolkit/state.h"

namespace tiva {

using namespace rtl::literals;

inline constexpr std::string_view kNoGroupFile = "Нет файла группы учащихся"_cp;
inline constexpr std::string_view kNoDifficultyFile = "Нет файла сложностей задач"_cp;

// "a" + the group number in decimal + extension (".dif" or ".sl").
std::string GroupFileName(int group, std::string_view extension);

enum class FileRead { kRead, kMissing, kBad, kRefused };

struct GroupFile {
  FileRead status = FileRead::kRead;
  std::vector<Scool_Ch> students;
  int bad_line = 0;  // kBad: the first line without a level that is a 16-bit whole number
  // The first line whose computer is no number (the table still shows the
  // file, to be mended there; nothing is sent with it); 0 when there is none.
  int bad_computer_line = 0;
  std::string refused;  // kRefused: what the console shows
  dos::TextEncoding encoding = dos::TextEncoding::kCp866;
};
GroupFile ReadGroupFile(std::string_view name);

// One line of a group file into `student`; false when the line has no
// level that is a whole number of 16 bits.
bool ReadStudentLine(std::string_view line, Scool_Ch& student);

// The computer a student's computer text names.
struct StudentComputer {
  enum class Kind { kNumber, kNone, kBad };
  Kind kind = Kind::kNone;
  int16 number = 0;  // for kNumber
};
StudentComputer ComputerOfStudent(std::string_view text);

// A student's computer text without the blanks around it.
std::string_view ComputerWithoutBlanks(std::string_view text);

// Writes the students as the group file `name`, replacing the old file
// only when the new one is complete, in `encoding`. Returns 0 or the DOS
// error code.
int WriteGroupFile(std::string_view name, std::span<const Scool_Ch> students,
                   dos::TextEncoding encoding = dos::TextEncoding::kCp866);

struct DifficultyFile {
  FileRead status = FileRead::kRead;
  std::vector<int16> levels;  // problem 1 first; at most 24
  int bad_line = 0;           // kBad: the line of the first value that is no 16-bit whole number
  std::string refused;        // kRefused: what the console shows
};
DifficultyFile ReadDifficultyFile(std::string_view name);

// What the console shows for a file with a bad level, or a bad computer,
// naming the file and its line.
std::string BadLevelMessage(std::string_view name, int line);
std::string BadComputerMessage(std::string_view name, int line);

}  // namespace tiva
