// The bank builder's source of a problem (tools/bank_builder/source_reader.h):
// a source it builds makes bank files that read back into the same bank.
#include <cstdint>

#include "bank_compare.h"
#include "bank_files.h"
#include "bank_reader.h"
#include "source_reader.h"
#include "support/fuzz_support.h"
#include "topic_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  bank::Findings findings;
  bank::Topic topic;
  topic.problems.push_back(bank::parse_problem("01.txt", kit_fuzz::Text(data, size), findings));
  bank::check_topic(topic, findings);
  if (findings.has_errors()) return 0;

  const bank::BankFiles built = bank::render_bank(topic);
  kit_fuzz::ScratchDirectory scratch;
  for (std::size_t i = 0; i < built.content.size(); ++i)
    scratch.write(std::string("a1") + bank::kBankExtensions[i], built.content[i]);
  bank::Findings reread;
  const auto reading = bank::read_bank("a1", reread);
  if (!reading) __builtin_trap();
  const bank::BankFiles rebuilt = bank::render_bank(reading->topic);
  if (rebuilt.content != built.content) __builtin_trap();
  return 0;
}
