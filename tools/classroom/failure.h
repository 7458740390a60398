#pragma once
// A command that cannot go on. Its message is for the person who ran it;
// the exit code is 2 when the command line is at fault, which is found
// before anything is changed, and 1 when the machine refused something.

#include <stdexcept>
#include <string>

#include "translated.h"

namespace classroom {

// Messages are told in the user's language.
using catalogue::Fill;
using catalogue::Say;
using catalogue::tr;
using catalogue::tr_n;

class Failure : public std::runtime_error {
 public:
  explicit Failure(const std::string& message, int exit_code = 1)
      : std::runtime_error(message), exit_code_(exit_code) {}
  int exit_code() const { return exit_code_; }

 private:
  int exit_code_;
};

inline Failure BadArguments(const std::string& message) {
  return Failure(message, 2);
}

}  // namespace classroom
