/*
 * Writes the current selection's material for one computer per step, sharing one opened bank among
 * the steps of a send. A living SendRun registers itself in current_run, where SendStep finds its
 * bank and start time; its destructor unregisters it and waits out the notice.
 */
#include "toolkit/distribution/send_step.h"

#include <string>

#include "core/cp866.h"
#include "dos/clock.h"
#include "toolkit/dialogs.h"
#include "toolkit/key_wait.h"
#include "toolkit/material/material_file.h"
#include "toolkit/state.h"

namespace tiva {
namespace {
using namespace rtl::literals;

// The send under way, if any.
SendRun* current_run = nullptr;

}  // namespace

SendRun::SendRun() {
  // Runs must not overlap: a second one takes this place, and its end leaves none registered.
  current_run = this;
}

SendRun::~SendRun() {
  current_run = nullptr;
  if (first_step_ms_) HoldNotice(*first_step_ms_, kNoticeMs);
}

bool SendStep(std::string_view computer_part) {
  std::optional<MaterialBank> step_bank;  // for a step outside a send
  std::optional<MaterialBank>& bank = current_run != nullptr ? current_run->bank_ : step_bank;
  if (current_run != nullptr && !current_run->first_step_ms_)
    current_run->first_step_ms_ = dos::NowMs();
  state.PathFinder =
      state.PathInst.str() + std::string(computer_part) + "\\" + std::string(kMaterialFile);
  Assembly result = Assembly::kWritten;
  if (!bank) {
    bank.emplace(state.t0.view(), state.s0, state.PunktOn);
    result = bank->open();
    // A bank that failed to open is dropped, so one held here is open and a later step tries
    // afresh.
    if (result != Assembly::kWritten) bank.reset();
  }
  if (result == Assembly::kWritten) result = bank->write(state.z0, state.PathFinder, true);
  if (result == Assembly::kWritten) return true;
  Stop(AssemblyFailureText(result, std::string("ПЭВМ "_cp).append(computer_part)));
  state.NumProc = kOutputModeScreen;
  return false;
}

}  // namespace tiva
