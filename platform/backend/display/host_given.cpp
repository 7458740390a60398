// The backend hands the lower layers their tone output and display before
// the program's own code runs. The platform links this library whole
// (platform/CMakeLists.txt), so that this registration is part of every
// program that draws, even though nothing calls it by name.

#include "backend/display/chosen_host.h"

namespace backend {
namespace {

const bool kHostGiven =
    (crt::SetToneOutput(&ChosenToneOutput()), gfx::SetDisplayHost(&ChosenDisplay()), true);

}  // namespace
}  // namespace backend
