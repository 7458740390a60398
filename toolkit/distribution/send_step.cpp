#include "toolkit/distribution/send_step.h"

#include <string>

#include "dos/clock.h"
#include "toolkit/key_wait.h"
#include "toolkit/material/crt_prr.h"
#include "toolkit/material/material_file.h"
#include "toolkit/state.h"

namespace tiva {
namespace {

// The send under way, if any.
SendRun* current_run = nullptr;

}  // namespace

SendRun::SendRun() {
  current_run = this;
}

SendRun::~SendRun() {
  current_run = nullptr;
  if (first_step_ms_) HoldNotice(*first_step_ms_, kNoticeMs);
}

bool SendStep(std::string_view computer_part) {
  if (current_run != nullptr && !current_run->first_step_ms_)
    current_run->first_step_ms_ = dos::NowMs();
  state.PathFinder =
      state.PathInst.str() + std::string(computer_part) + "\\" + std::string(kMaterialFile);
  crt_prr(state.PathFinder);
  return state.NumProc != kOutputModeScreen;
}

}  // namespace tiva
