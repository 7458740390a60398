// The backend hands the text layer its start device before the program's
// own code runs. The platform links this library whole
// (platform/CMakeLists.txt), so that this registration is part of every
// program even though nothing calls it by name.

#include "backend/console/chosen_console.h"

namespace backend {
namespace {

const bool kConsoleGiven = (crt::SetStartDevice(&ChosenStartDevice), true);

}  // namespace
}  // namespace backend
