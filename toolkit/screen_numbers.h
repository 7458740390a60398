#pragma once
// The numbers of the console's screens: the values of NumProc. The
// dispatch loop runs the screen whose number NumProc holds (the table in
// console/screen_table.cpp), and a screen or the chooser names the next one
// by setting it; what Enter and Esc do on a menu is the chooser's table in
// toolkit/chooser/transitions.cpp. The values also number the pages of the
// help file (page k for screen k), so they stay as they are; 9, 11 and 14
// name no screen.

#include <cstdint>

namespace tiva {

inline constexpr std::int16_t kTopicsScreen = 0;             // the topic menu
inline constexpr std::int16_t kProblemsScreen = 1;           // the problems of the topic
inline constexpr std::int16_t kSectionsScreen = 2;           // the content sections
inline constexpr std::int16_t kOutputModeScreen = 3;         // show, print or distribute
inline constexpr std::int16_t kFirstPageNumberScreen = 4;    // the first page number
inline constexpr std::int16_t kSectionTitlesScreen = 5;      // insert the section titles?
inline constexpr std::int16_t kShowScreen = 6;               // the material on the screen
inline constexpr std::int16_t kPrintScreen = 7;              // the material printed
inline constexpr std::int16_t kNumberPagesScreen = 8;        // number the pages?
inline constexpr std::int16_t kDialogueEnd = 10;             // ends the dispatch loop
inline constexpr std::int16_t kDistributionModeScreen = 12;  // the same material or individual
inline constexpr std::int16_t kExecutorScreen = 13;          // the teacher or the program
inline constexpr std::int16_t kComputerNumbersScreen = 15;   // a computer per problem, then sending
inline constexpr std::int16_t kGroupNumberScreen = 16;       // the group number
inline constexpr std::int16_t kSubgroupFileScreen = 17;      // edit the group's subgroups?
inline constexpr std::int16_t kIndividualSendScreen = 18;    // the send by difficulty
inline constexpr std::int16_t kStudentTableScreen = 19;      // the student table, then the send

// What Esc on the topic menu steps back to: the console asks whether to
// leave.
inline constexpr std::int16_t kBeforeTopics = -1;

}  // namespace tiva
