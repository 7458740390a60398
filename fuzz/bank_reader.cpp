// The bank files as the bank builder reads them back into a source
// (tools/bank_builder/bank_reader.h): the parts are the catalogue, the
// names and the text.
#include "bank_reader.h"

#include <cstdint>

#include "bank_compare.h"
#include "bank_files.h"
#include "source_writer.h"
#include "support/fuzz_support.h"
#include "topic_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto parts = kit_fuzz::Parts(kit_fuzz::Text(data, size), 3);
  kit_fuzz::ScratchDirectory scratch;
  for (std::size_t i = 0; i < parts.size(); ++i)
    scratch.write(std::string("a1") + bank::kBankExtensions[i], parts[i]);
  bank::Findings findings;
  const auto reading = bank::read_bank("a1", findings);
  if (!reading) return 0;
  bank::check_topic(reading->topic, findings);
  bank::report_differences(*reading, bank::render_bank(reading->topic), findings);
  bank::render_source(reading->topic);
  return 0;
}
