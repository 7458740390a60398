#pragma once
// The printer "LPT1" (also called PRN). A program opens it as a text file
// for writing; what it writes goes to the target of the setting TIVA_LPT1:
//
//   a file or device path   receives the raw bytes, appended to what it
//                           holds (a printer device, or a file to look at);
//   |command                each print job, from opening to closing, is
//                           piped to the command (run by /bin/sh, such as
//                           "|lp -d office"), converted from code page 866
//                           to the charset of the user's locale;
//   unset                   the file lpt1.prn in the current directory.
//
// A job that cannot be written, or a command that ends with an error, is
// an input/output error of the program, as a printer off line is.

#include <memory>
#include <string_view>

#include "dos/text_file.h"

namespace dos {

// Whether a DOS file name names the printer: LPT1 or PRN in any case, with
// any directory, extension or trailing colon, as DOS takes device names.
bool IsPrinterName(std::string_view dos_name);

// Starts a print job. Returns 0 and the job, or the DOS error code of a
// target that cannot be opened (3 path not found, 5 access denied).
int OpenPrintJob(std::unique_ptr<TextDevice>& job);

}  // namespace dos
