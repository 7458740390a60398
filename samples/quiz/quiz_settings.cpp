/*
 * Starts from the default secrets and lets each environment variable replace its own part, so one
 * can be set without the other.
 */
#include "quiz_settings.h"

#include <cstdlib>
#include <string>

#include "core/cp866.h"
#include "core/strings.h"
#include "core/translated.h"
#include "dos/environment.h"
#include "quiz_key.h"

namespace quiz {
namespace {

// The setting's value, or nullptr when it is not given.
const char* Setting(const char* name) {
  const char* value = std::getenv(name);
  // A variable set to empty text counts as not given.
  return value != nullptr && *value != '\0' ? value : nullptr;
}

}  // namespace

Secrets ReadSecrets() {
  Secrets secrets{kDefaultMasterAnswer, kDefaultResultCode[0], kDefaultResultCode[1]};
  if (const char* master = Setting("TIVA_QUIZ_MASTER")) {
    int code = 0;
    rtl::Val(master, secrets.master_answer, code);
    if (code != 0)
      dos::BadSetting("TIVA_QUIZ_MASTER", master, rtl::tr("expected a whole number 0..65535"));
  }
  if (const char* keys = Setting("TIVA_QUIZ_CODE")) {
    // CP866 uses one byte per character, so the length is a count of keys only after this
    // conversion.
    const std::string code = rtl::to_cp866(keys);
    if (code.size() != 2)
      dos::BadSetting("TIVA_QUIZ_CODE", keys, rtl::tr("expected two keys, such as 73"));
    secrets.result_code_first = code[0];
    secrets.result_code_second = code[1];
  }
  return secrets;
}

}  // namespace quiz
