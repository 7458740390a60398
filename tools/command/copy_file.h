#pragma once
// The interpreter's COPY: one file, found by its DOS path, copied into a
// directory or onto a file name. The copy takes the place of an older
// file only when it is whole (dos/replacing_file.h), so a reader never
// sees half a file, and a failed copy leaves the old one as it was.
//
// How it went is a DOS error code, which the interpreter gives as its
// exit code, so that a program that copies with it (the student viewer)
// can tell a share that does not answer from a file not sent yet.

#include <string>
#include <string_view>

namespace command {

constexpr int kCopied = 0;
constexpr int kFailed = 1;        // refused: not a file, onto itself, a bad command
constexpr int kFileNotFound = 2;  // the folder is there, the file is not
constexpr int kPathNotFound = 3;  // a folder is missing, the one above it answers
constexpr int kAccessDenied = 5;  // the source may not be read
constexpr int kNoDrive = 15;      // the drive has no folder
constexpr int kWriteFault = 29;   // the copy could not be written
constexpr int kReadFault = 30;    // a read of the source failed part way
constexpr int kNoAnswer = 53;     // the folder that should hold the source does not answer

struct CopyOutcome {
  int code = kCopied;
  std::string message;  // what went wrong, for the person (CP866); empty on success
};

// The destination is a directory or a file name; empty means the current
// directory.
CopyOutcome CopyFile(std::string_view source, std::string_view destination);

}  // namespace command
