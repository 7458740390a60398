// tiva_command: the command interpreter stand-in. It understands one form,
// "/C copy SOURCE [DESTINATION]", with DOS paths mapped as the platform
// maps them, and answers with the messages of a DOS interpreter. Exit code
// 0 when the file was copied, otherwise the DOS error (copy_file.h): 1
// for a refused command, 2 for a file not found, 53 for a share that does
// not answer, and so on. It speaks Russian, as the DOS
// of the classrooms did.
#include <string>
#include <vector>

#include "command_line.h"
#include "core/cp866.h"

int main(int argc, char** argv) {
  std::vector<std::string> args;
  for (int i = 1; i < argc; ++i) args.push_back(rtl::to_cp866(argv[i]));
  return command::RunCommandLine(args);
}
