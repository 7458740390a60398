#pragma once
// Compares a bank as found with the bank its source builds, line by line,
// so that turning a bank into a source tells every place it would change.

#include "bank_files.h"
#include "bank_reader.h"
#include "findings.h"

namespace bank {

void report_differences(const BankReading& found, const BankFiles& rebuilt, Findings& findings);

}  // namespace bank
