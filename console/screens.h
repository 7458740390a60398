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

}  // namespace tiva
