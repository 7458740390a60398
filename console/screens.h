#pragma once
// The screens of the selection dialogue. The dispatch loop runs the screen
// registered for the value of NumProc; each screen procedure takes no
// arguments and talks to the rest of the console only through the state.
// A screen file defines its procedure, declares it here and adds it to the
// table in screen_table.cpp.

#include <map>

namespace tiva {

using ScreenProc = void (*)();

// NumProc -> screen procedure, for every screen of this build.
const std::map<int, ScreenProc>& ScreenTable();

void m0_tiv();        // 0: the topic menu
void m1_tiv();        // 1: the problem menu of the chosen topic
void m2_tiv();        // 2: the content-section menu
void m3_tiv();        // 3: the output-mode menu
void m4_tiv();        // 4: the entry of the first page number
void m5_tiv();        // 5: whether to insert the section titles
void ShowOnScreen();  // 6: assemble and show on the screen
void PrintOut();      // 7: assemble and print
void m40_tiv();       // 8: whether to number the pages
void m12_tiv();       // 12: the distribution mode: the same material or individual
void m13_tiv();       // 13: the executor: the teacher or the program
void m15_tiv();       // 15: computer numbers typed per problem, then sending
void m16_tiv();       // 16: the entry of the group number
void m17_tiv();       // 17: whether to edit the group's levels and computers
void m18_tiv();       // 18: the individual send by difficulty
void m19_tiv();       // 19: the student table, then the individual send

}  // namespace tiva
