// bank_builder: builds a topic of the problem bank from its readable source,
// and turns a bank back into that source.
//
//   bank_builder build SOURCE_DIR BANK
//   bank_builder source BANK SOURCE_DIR [--force]
//   bank_builder check SOURCE_DIR|BANK
//
// BANK is the bank files' path without extension: "build/bank/a3" stands
// for a3.kat, a3.naz and a3.txt there; the build also writes the topic's
// suggested levels as build/bank/levels/a3.sl. check runs both programs of
// every problem and reports which give their results. Its messages, in
// the user's language, and its usage name the tool as it was called:
// installed, it is tiva-bank-builder.

#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "bank_compare.h"
#include "bank_files.h"
#include "bank_reader.h"
#include "file_output.h"
#include "findings.h"
#include "levels_file.h"
#include "programs_report.h"
#include "source_reader.h"
#include "source_writer.h"
#include "topic_checks.h"
#include "translated.h"

namespace {

using catalogue::Fill;
using catalogue::Say;
using catalogue::tr;
using catalogue::tr_n;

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
  return Fill(tr_n("%s problem", "%s problems", n), std::to_string(n));
}

// Counts the lines of the sections; the problems' names are not among them.
long text_lines(const bank::Topic& topic) {
  long lines = 0;
  for (const auto& problem : topic.problems)
    for (const auto& section : problem.sections) lines += static_cast<long>(section.size());
  return lines;
}

int build(const fs::path& source_dir, const fs::path& bank_path) {
  bank::Findings findings;
  const bank::Topic topic = bank::read_topic_source(source_dir, findings);
  bank::check_topic(topic, findings);
  print(findings);
  if (findings.has_errors()) {
    std::cerr << tool_name << ": " << Say("nothing written for %s", bank_path) << '\n';
    return 1;
  }
  const bank::BankFiles files = bank::render_bank(topic);
  std::vector<bank::FileContent> outputs;
  for (std::size_t i = 0; i < files.content.size(); ++i)
    outputs.emplace_back(fs::path(bank_path).concat(bank::kBankExtensions[i]), files.content[i]);
  const fs::path levels = bank::levels_path(bank_path);
  outputs.emplace_back(levels, bank::render_levels(topic));
  std::error_code error;
  fs::create_directories(levels.parent_path(), error);
  if (const std::string failure = bank::write_all_or_nothing(outputs); !failure.empty()) {
    std::cerr << tool_name << ": " << failure << '\n';
    return 1;
  }
  const long lines = text_lines(topic);
  std::cout << tool_name << ": " << bank_path.string() << ": " << problems(topic) << ", "
            << Fill(tr_n("%s line of text", "%s lines of text", static_cast<unsigned long>(lines)),
                    std::to_string(lines))
            << '\n';
  return 0;
}

int make_source(const fs::path& bank_path, const fs::path& source_dir, bool force) {
  bank::Findings findings;
  auto reading = bank::read_bank(bank_path, findings);
  if (!reading) {
    print(findings);
    std::cerr << tool_name << ": " << tr("nothing written") << '\n';
    return 1;
  }
  bank::read_levels(bank_path, reading->topic);
  bank::check_topic(reading->topic, findings);
  bank::report_differences(*reading, bank::render_bank(reading->topic), findings);
  print(findings);
  if (findings.has_errors() && !force) {
    std::cerr << tool_name << ": "
              << tr("nothing written: the source would not build the same bank; --force writes "
                    "it even so")
              << '\n';
    return 1;
  }
  if (const std::string failure =
          bank::write_new_directory(source_dir, bank::render_source(reading->topic));
      !failure.empty()) {
    std::cerr << tool_name << ": " << failure << '\n';
    return 1;
  }
  std::cout << tool_name << ": " << source_dir.string() << ": " << problems(reading->topic) << "\n";
  if (findings.has_errors())
    std::cout << tool_name << ": " << tr("mend the places above before building the source")
              << '\n';
  return 0;
}

// A topic source (a folder) or a bank, read for its programs to be checked.
std::optional<bank::Topic> read_for_check(const fs::path& topic_path) {
  bank::Findings findings;
  std::optional<bank::Topic> topic;
  std::error_code error;
  if (fs::is_directory(topic_path, error)) {
    topic = bank::read_topic_source(topic_path, findings);
    bank::check_topic(*topic, findings);
  } else if (auto reading = bank::read_bank(topic_path, findings)) {
    topic = std::move(reading->topic);
  }
  print(findings);
  if (!topic || findings.has_errors()) {
    std::cerr << tool_name << ": " << Say("nothing checked in %s", topic_path) << '\n';
    return std::nullopt;
  }
  return topic;
}

int check(const fs::path& topic_path) {
  const auto topic = read_for_check(topic_path);
  if (!topic) return 1;
  switch (bank::report_programs(*topic, std::cout)) {
    case bank::ProgramsVerdict::kAllPassed:
      return 0;
    case bank::ProgramsVerdict::kSomeFailed:
      return 1;
    case bank::ProgramsVerdict::kNotAllChecked:
      return 3;
  }
  return 1;
}

std::string usage() {
  return Say(
      "usage: %1$s build SOURCE_DIR BANK\n"
      "       %1$s source BANK SOURCE_DIR [--force]\n"
      "       %1$s check SOURCE_DIR|BANK\n"
      "BANK is the path of the bank files without extension, e.g. build/bank/a3\n",
      tool_name);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 0) tool_name = fs::path(argv[0]).filename().string();
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (args.size() == 3 && args[0] == "build") return build(args[1], args[2]);
  if (args.size() == 2 && args[0] == "check") return check(args[1]);
  if ((args.size() == 3 || (args.size() == 4 && args[3] == "--force")) && args[0] == "source")
    return make_source(args[1], args[2], args.size() == 4);
  if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
    std::cout << usage()
              << tr("build makes the bank files and the topic's levels from a topic's source,\n"
                    "source writes the source of a bank, check runs the programs of every\n"
                    "problem. See tiva-bank-builder(1).\n");
    return 0;
  }
  std::cerr << usage();
  return 2;
}
