#pragma once
// The commands of tiva-classroom, each given the arguments after its name.
// Each returns the exit code or throws a Failure; a set-up checks the
// whole command line before it changes anything.

#include <string>
#include <vector>

namespace classroom {

using Args = std::vector<std::string>;

int RunTeacher(const Args& args);  // teacher.cpp
int RunStudent(const Args& args);  // student.cpp
int RunStart(const Args& args);    // launch.cpp
int RunSample(const Args& args);   // launch.cpp
int RunMount(const Args& args);    // launch.cpp

}  // namespace classroom
