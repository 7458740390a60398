// The copy of the material by the command interpreter, watched while it
// runs. The interpreter copies with " /C copy " + PATH + "\v0.dan"; its
// exit code is the DOS error of the copy, which tells a share that does
// not answer from material not sent yet and from a computer not set up.
// Another interpreter named by COMSPEC may not say so much: a failure it
// does not explain counts as a failed copy, which its own words describe.

#include <charconv>
#include <string>

#include "core/translated.h"
#include "dos/clock.h"
#include "dos/environment.h"
#include "dos/exec.h"
#include "student/student.h"

namespace student {
namespace {

constexpr std::string_view kLimitSetting = "TIVA_COPY_SECONDS";
constexpr int kDefaultLimitSeconds = 10;
constexpr int kMostLimitSeconds = 3600;

int LimitMs() {
  const std::string value = dos::GetEnv(kLimitSetting);
  if (value.empty()) return kDefaultLimitSeconds * 1000;
  int seconds = 0;
  const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), seconds);
  if (error != std::errc() || end != value.data() + value.size() || seconds < 1 ||
      seconds > kMostLimitSeconds)
    dos::BadSetting(kLimitSetting, value,
                    rtl::tr("expected a whole number of seconds from 1 to 3600"));
  return seconds * 1000;
}

// The interpreter's DOS error as the student's reason.
CopyResult FromExitCode(int code) {
  switch (code) {
    case 0:
      return CopyResult::kCopied;
    case 2:  // file not found
      return CopyResult::kNotSent;
    case 3:   // path not found
    case 15:  // no such drive
      return CopyResult::kNotSetUp;
    case 30:  // read fault
    case 53:  // network path not found
      return CopyResult::kUnreachable;
    default:
      return CopyResult::kFailed;
  }
}

}  // namespace

void MaterialCopy::start() {
  const int limit_ms = LimitMs();
  dos::SwapVectors();
  const int error = interpreter_.start(dos::GetEnv("COMSPEC"), CommandTail(state.PathInst),
                                       dos::RunningProgram::Output::kKept);
  dos::SwapVectors();
  if (error != 0) EndWithLine("Could not execute COMMAND.COM", 1);
  deadline_ms_ = dos::NowMs() + limit_ms;
  result_ = CopyResult::kFailed;
}

bool MaterialCopy::wait(int ms) {
  if (!interpreter_.running()) return true;
  if (interpreter_.wait(ms)) {
    result_ = FromExitCode(interpreter_.exit_code());
    return true;
  }
  if (dos::NowMs() < deadline_ms_) return false;
  interpreter_.stop();
  result_ = CopyResult::kUnreachable;
  return true;
}

void MaterialCopy::stop() {
  if (!interpreter_.running()) return;
  interpreter_.stop();
  result_ = CopyResult::kStopped;
}

}  // namespace student
