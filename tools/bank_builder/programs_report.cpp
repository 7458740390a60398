/*
 * Puts every problem of a topic through the checks of program_check.h and sums them up in one
 * verdict. The table kCheckers drives the work: a first pass over it tells which tools are
 * missing, and then each problem goes through the entries whose tool was found. Each program gets
 * a fresh folder inside one ScratchFolder, which lives until the report returns. The flag
 * all_tools and the two counts collected on the way decide the result.
 */
#include "programs_report.h"

#include <stdlib.h>

#include <filesystem>
#include <string>

#include "program_check.h"
#include "text_lines.h"
#include "translated.h"

namespace bank {

using catalogue::Say;
using catalogue::tr;
using catalogue::tr_noop;
namespace {

namespace fs = std::filesystem;

// A folder for the programs' files, removed with everything in it at the end.
class ScratchFolder {
 public:
  ScratchFolder() {
    std::string pattern = (fs::temp_directory_path() / "tiva-bank-check-XXXXXX").string();
    // mkdtemp writes the name it chose over the six X's in the string's own buffer, so pattern
    // then holds the real path. On failure path_ stays empty, which report_programs must test
    // before it calls fresh().
    if (::mkdtemp(pattern.data()) != nullptr) path_ = pattern;
  }
  ~ScratchFolder() {
    // With an error code remove_all reports a failed removal instead of throwing, and an exception
    // leaving a destructor would end the tool.
    std::error_code ignored;
    if (!path_.empty()) fs::remove_all(path_, ignored);
  }
  // A copy would remove the folder while the other object still uses it.
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  const fs::path& path() const { return path_; }

  // An empty folder of its own for one program.
  fs::path fresh(const std::string& name) const {
    const fs::path dir = path_ / name;
    fs::create_directories(dir);
    return dir;
  }

 private:
  fs::path path_;
};

struct Checker {
  const char* section;  // the program's section, as its heading names it
  const char* tool;
  const char* package;
  // A pointer to a member of Tools, so that the constant table can say which path it needs before
  // find_tools has filled one in.
  fs::path Tools::*found;
  ProgramCheck (*check)(const Problem&, const fs::path&, const fs::path&);
};

// The texts are only marked for translation here and go through tr() where they are printed. The
// order of the entries is the order in which a problem's programs run and are reported.
const Checker kCheckers[] = {
    {tr_noop("Pascal program"), tr_noop("Free Pascal compiler (fpc)"), "fp-compiler", &Tools::fpc,
     check_pascal},
    {tr_noop("BASIC program"), tr_noop("BASIC interpreter (bwbasic)"), "bwbasic", &Tools::bwbasic,
     check_basic},
};

std::string place(const Origin& where) {
  return where.line > 0 ? where.file + ":" + std::to_string(where.line) : where.file;
}

}  // namespace

ProgramsVerdict report_programs(const Topic& topic, std::ostream& out) {
  const Tools tools = find_tools();
  bool all_tools = true;
  for (const Checker& checker : kCheckers) {
    if (!(tools.*checker.found).empty()) continue;
    all_tools = false;
    out << Say("There is no %1$s: the section «%2$s» is checked in no problem. Install the package "
               "%3$s: "
               "sudo apt-get install %3$s",
               tr(checker.tool), tr(checker.section), checker.package)
        << "\n";
  }
  const ScratchFolder scratch;
  if (scratch.path().empty()) {
    out << Say("Could not make a scratch folder in %s: the programs were not checked",
               fs::temp_directory_path())
        << "\n";
    return ProgramsVerdict::kNotAllChecked;
  }
  int failed = 0;
  int passed = 0;
  for (std::size_t j = 0; j < topic.problems.size(); ++j) {
    const Problem& problem = topic.problems[j];
    const std::string title =
        Say("problem %s %s", std::to_string(j + 1), guillemets(problem.name.text));
    bool problem_failed = false;
    std::string checked;
    for (const Checker& checker : kCheckers) {
      const fs::path& tool = tools.*checker.found;
      if (tool.empty()) continue;
      // Problem number and package make the name unique in the topic, as in "3-bwbasic", so no
      // program finds files another one left.
      const std::string name = std::to_string(j + 1) + "-" + checker.package;
      const ProgramCheck result = checker.check(problem, tool, scratch.fresh(name));
      if (result.passed) {
        // Builds the list of programs that passed, joined by "and". It is printed only when a tool
        // is missing; otherwise the fixed text about both programs is used.
        checked += checked.empty() ? tr(checker.section) : Say(" and %s", tr(checker.section));
        continue;
      }
      problem_failed = true;
      out << place(result.where) << ": " << title << ", " << tr(checker.section) << ": "
          << result.detail << "\n";
    }
    // A problem counts once, as failed if any of its programs failed. When no tool was found it
    // counts as neither, so passed and failed need not add up to the number of problems.
    if (problem_failed) {
      ++failed;
    } else if (!checked.empty()) {
      ++passed;
      out << place(problem.file) << ": " << title << ": "
          << (all_tools ? std::string(tr("both programs are right")) : Say("%s is right", checked))
          << "\n";
    }
  }
  out << Say("Problems: %s; passed: %s; failed: %s.", std::to_string(topic.problems.size()),
             std::to_string(passed), std::to_string(failed))
      << "\n";
  // A failure outranks a missing tool: with no bwbasic, one wrong Pascal program gives
  // kSomeFailed, and only when all of them pass is it kNotAllChecked.
  if (failed > 0) return ProgramsVerdict::kSomeFailed;
  return all_tools ? ProgramsVerdict::kAllPassed : ProgramsVerdict::kNotAllChecked;
}

}  // namespace bank
