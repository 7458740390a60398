// The individual send: every student of the group who sits at a computer
// of the classroom gets one problem of the topic that fits the student's
// level, searched from a random start, and no problem goes to two
// students. Students are served in the order of the group file; the first
// failed send ends the run. The group's number names both files.
// The screen sets the next one itself, below; the menus' transitions are
// the chooser's table in toolkit/chooser/transitions.cpp.

#include "console/screens.h"
#include "core/cp866.h"
#include "core/strings.h"
#include "gfx/graph.h"
#include "toolkit/dialogs.h"
#include "toolkit/distribution/computer_part.h"
#include "toolkit/distribution/group_files.h"
#include "toolkit/distribution/problem_choice.h"
#include "toolkit/distribution/send_step.h"
#include "toolkit/state.h"

namespace tiva {
namespace {
using namespace rtl::literals;

// Number_PC keeps the computer of every student served in a run.
constexpr int kMostServed = 24;

// The computer a student sits at, 0 when the text names none.
int16 ComputerOf(const Scool_Ch& student) {
  const StudentComputer computer = ComputerOfStudent(student.PC_Scooler);
  return computer.kind == StudentComputer::Kind::kNumber ? computer.number : 0;
}

// A student whose computer text is empty or three blanks, or names no
// computer of the classroom, is not served.
bool SitsAtComputer(const Scool_Ch& student) {
  const StudentComputer computer = ComputerOfStudent(student.PC_Scooler);
  return computer.kind == StudentComputer::Kind::kNumber && computer.number >= 0 &&
         computer.number < state.User_Kol;
}

// Shows why a file of the group cannot be used and goes back to the
// executor menu.
void GiveUp(std::string_view message) {
  Stop(message);
  state.NumProc = kExecutorScreen;
}

// The levels of the topic's problems; false when the file cannot be used.
// Problems past the file's numbers keep the level they had.
bool ReadLevels() {
  state.Ima_File = "a" + state.fio + ".sl";
  const DifficultyFile difficulty = ReadDifficultyFile(state.Ima_File);
  if (difficulty.status == FileRead::kMissing) GiveUp(kNoDifficultyFile);
  if (difficulty.status == FileRead::kBad)
    GiveUp(BadLevelMessage(state.Ima_File, difficulty.bad_line));
  if (difficulty.status == FileRead::kRefused) GiveUp(difficulty.refused);
  if (difficulty.status != FileRead::kRead) return false;
  state.TT = 1;
  for (const int16 level : difficulty.levels) state.Level_Sloj[state.TT++] = level;
  return true;
}

// The students; false when the file cannot be used, or would serve more
// students than a run keeps.
bool ReadStudents(GroupFile& group) {
  state.Ima_File = "a" + state.fio + ".dif";
  group = ReadGroupFile(state.Ima_File);
  if (group.status == FileRead::kMissing) GiveUp(kNoGroupFile);
  if (group.status == FileRead::kBad) GiveUp(BadLevelMessage(state.Ima_File, group.bad_line));
  if (group.status == FileRead::kRefused) GiveUp(group.refused);
  if (group.status != FileRead::kRead) return false;
  if (group.bad_computer_line != 0) {
    GiveUp(BadComputerMessage(state.Ima_File, group.bad_computer_line));
    return false;
  }
  int served = 0;
  for (const Scool_Ch& student : group.students) served += SitsAtComputer(student) ? 1 : 0;
  if (served > kMostServed) {
    GiveUp(state.Ima_File + ": больше 24 учащихся с ПЭВМ"_cp);
    return false;
  }
  return true;
}

}  // namespace

void m18_tiv() {
  state.fio = rtl::Str(state.Num_of_Group);
  if (!ReadLevels()) return;
  for (int k = 1; k <= 24; ++k) {
    state.Level2_Sloj[k] = 0;
    state.z0[k] = 0;
  }
  GroupFile group;
  if (!ReadStudents(group)) return;

  state.TT = 1;
  const SendRun run;
  for (const Scool_Ch& student : group.students) {
    StartProblemSearch();
    state.Dif_Scooler[1] = student;
    state.X16 = ComputerOf(student);
    if (!SitsAtComputer(student)) continue;
    ChooseProblem(state.Dif_Scooler[1].Sloj);
    state.Number_PC[state.TT] = ComputerPart(state.X16);
    graph::SetTextJustify(graph::CenterText, graph::CenterText);
    Send_Info();
    if (!SendStep(state.Number_PC[state.TT])) return;
    ++state.TT;
    state.z0[state.Off_Smeh] = 0;
  }
  state.NumProc = kOutputModeScreen;
}

}  // namespace tiva
