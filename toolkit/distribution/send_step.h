#pragma once
// Sending the material to one student computer: the material file is
// written into the computer's directory, replacing the file sent before.
// Every way of sending goes through this step. Within a send the bank is
// opened once and each problem's part of the material made once, however
// many computers get it. A computer's directory, or one above it on its
// drive, that is a link someone else made is not written through: the
// send stops there as for a directory that cannot be written.

#include <cstdint>
#include <optional>
#include <string_view>

#include "toolkit/material/material_assembly.h"

namespace tiva {

// PathFinder := PathInst + computer_part + "\v0.dan", and the current
// selection's material written there. False when that failed: the failure
// has been shown, naming the computer when its disk failed the write, and
// NumProc is kOutputModeScreen; the caller sends nothing more.
bool SendStep(std::string_view computer_part);

// One send of the material, to every computer it serves. The files are
// written in a moment, and the notice drawn before the first step would
// be gone before anyone saw it: when the send ends, the notice stays until
// kNoticeMs have passed since its first step, however many computers it
// served. A send that took no step (no computer to serve) does not wait.
class SendRun {
 public:
  static constexpr std::int64_t kNoticeMs = 1000;

  SendRun();
  ~SendRun();
  SendRun(const SendRun&) = delete;
  SendRun& operator=(const SendRun&) = delete;

 private:
  friend bool SendStep(std::string_view computer_part);
  std::optional<std::int64_t> first_step_ms_;
  std::optional<MaterialBank> bank_;  // open from the first step on
};

}  // namespace tiva
