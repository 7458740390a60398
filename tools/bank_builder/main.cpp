// bank_builder: builds a topic of the problem bank from its readable source,
// and turns a bank back into that source.
//
//   bank_builder build SOURCE_DIR BANK
//   bank_builder source BANK SOURCE_DIR [--force]
//
// BANK is the bank files' path without extension: "build/bank/a3" stands
// for a3.kat, a3.naz and a3.txt there. Its messages and usage name the tool
// as it was called: installed, it is tiva-bank-builder.

#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "bank_compare.h"
#include "bank_files.h"
#include "bank_reader.h"
#include "file_output.h"
#include "findings.h"
#include "source_reader.h"
#include "source_writer.h"
#include "topic_checks.h"

namespace {

namespace fs = std::filesystem;

// The name the tool was called by, which begins each of its lines.
std::string tool_name = "bank_builder";

// Goes to the error stream; standard output carries only the closing lines of a run that has
// written its files.
void print(const bank::Findings& findings) {
  for (const auto& finding : findings.sorted()) std::cerr << bank::format_finding(finding) << '\n';
}

std::string problems(const bank::Topic& topic) {
  const std::size_t n = topic.problems.size();
  return std::to_string(n) + (n == 1 ? " problem" : " problems");
}

// Counts the lines of the sections; the problems' names are not among them.
long text_lines(const bank::Topic& topic) {
  long lines = 0;
  for (const auto& problem : topic.problems)
    for (const auto& section : problem.sections) lines += static_cast<long>(section.size());
  return lines;
}

// The reader and the topic checks add to the same findings, which are printed once, before
// anything is written. Warnings alone do not stop the build.
int build(const fs::path& source_dir, const fs::path& bank_path) {
  bank::Findings findings;
  const bank::Topic topic = bank::read_topic_source(source_dir, findings);
  bank::check_topic(topic, findings);
  print(findings);
  if (findings.has_errors()) {
    std::cerr << tool_name << ": nothing written for " << bank_path.string() << '\n';
    return 1;
  }
  const bank::BankFiles files = bank::render_bank(topic);
  std::vector<bank::FileContent> outputs;
  // The index pairs each content with its extension, as both arrays have the same order: for
  // build/a3, index 1 gives build/a3.naz.
  for (std::size_t i = 0; i < files.content.size(); ++i)
    outputs.emplace_back(fs::path(bank_path).concat(bank::kBankExtensions[i]), files.content[i]);
  std::error_code error;
  // The error code is not looked at here: when the directory is still missing, the writes below
  // fail and report it.
  if (bank_path.has_parent_path()) fs::create_directories(bank_path.parent_path(), error);
  if (const std::string failure = bank::write_all_or_nothing(outputs); !failure.empty()) {
    std::cerr << tool_name << ": " << failure << '\n';
    return 1;
  }
  std::cout << tool_name << ": " << bank_path.string() << ": " << problems(topic) << ", "
            << text_lines(topic) << " lines of text\n";
  return 0;
}

// The reading is rendered back into a bank and compared with the bytes found, so each difference
// counts as an error and stops the run unless force is given. Force has no effect when read_bank
// returns nothing, for then there is no topic to write.
int make_source(const fs::path& bank_path, const fs::path& source_dir, bool force) {
  bank::Findings findings;
  const auto reading = bank::read_bank(bank_path, findings);
  if (!reading) {
    print(findings);
    std::cerr << tool_name << ": nothing written\n";
    return 1;
  }
  bank::check_topic(reading->topic, findings);
  // Done before printing, so that the differences are sorted in among the other findings.
  bank::report_differences(*reading, bank::render_bank(reading->topic), findings);
  print(findings);
  if (findings.has_errors() && !force) {
    std::cerr << tool_name
              << ": nothing written: the source would not build the same bank; "
                 "--force writes it even so\n";
    return 1;
  }
  if (const std::string failure =
          bank::write_new_directory(source_dir, bank::render_source(reading->topic));
      !failure.empty()) {
    std::cerr << tool_name << ": " << failure << '\n';
    return 1;
  }
  std::cout << tool_name << ": " << source_dir.string() << ": " << problems(reading->topic) << "\n";
  // Errors get this far only with force; without it they have ended the run above.
  if (findings.has_errors())
    std::cout << tool_name << ": mend the places above before building the source\n";
  return 0;
}

// The exit code 2 sets a wrong call apart from a run that failed, which gives 1.
int usage() {
  std::cerr << "usage: " << tool_name << " build SOURCE_DIR BANK\n"
            << "       " << tool_name << " source BANK SOURCE_DIR [--force]\n"
            << "BANK is the path of the bank files without extension, e.g. build/bank/a3\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  // Only the last part of the path is kept: /usr/bin/bank_builder gives bank_builder.
  if (argc > 0) tool_name = fs::path(argv[0]).filename().string();
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (args.size() == 3 && args[0] == "build") return build(args[1], args[2]);
  // A fourth word other than --force leads to the usage text, so the count of words alone then
  // tells whether force is set.
  if ((args.size() == 3 || (args.size() == 4 && args[3] == "--force")) && args[0] == "source")
    return make_source(args[1], args[2], args.size() == 4);
  return usage();
}
