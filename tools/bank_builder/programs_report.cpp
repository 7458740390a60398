#include "programs_report.h"

#include <stdlib.h>

#include <filesystem>
#include <string>

#include "program_check.h"
#include "text_lines.h"

namespace bank {
namespace {

namespace fs = std::filesystem;

// A folder for the programs' files, removed with everything in it at the end.
class ScratchFolder {
 public:
  ScratchFolder() {
    std::string pattern = (fs::temp_directory_path() / "tiva-bank-check-XXXXXX").string();
    if (::mkdtemp(pattern.data()) != nullptr) path_ = pattern;
  }
  ~ScratchFolder() {
    std::error_code ignored;
    if (!path_.empty()) fs::remove_all(path_, ignored);
  }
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
  fs::path Tools::*found;
  ProgramCheck (*check)(const Problem&, const fs::path&, const fs::path&);
};

const Checker kCheckers[] = {
    {"Паскаль программа", "компилятора Free Pascal (fpc)", "fp-compiler", &Tools::fpc,
     check_pascal},
    {"Бейсик программа", "интерпретатора Бейсика (bwbasic)", "bwbasic", &Tools::bwbasic,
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
    out << "Нет " << checker.tool << ": раздел «" << checker.section
        << "» не проверен ни в одной задаче. Установите пакет " << checker.package
        << ": sudo apt-get install " << checker.package << "\n";
  }
  const ScratchFolder scratch;
  if (scratch.path().empty()) {
    out << "Не удалось создать временную папку в " << fs::temp_directory_path().string()
        << ": программы не проверены\n";
    return ProgramsVerdict::kNotAllChecked;
  }
  int failed = 0;
  int passed = 0;
  for (std::size_t j = 0; j < topic.problems.size(); ++j) {
    const Problem& problem = topic.problems[j];
    const std::string title =
        "задача " + std::to_string(j + 1) + " " + guillemets(problem.name.text);
    bool problem_failed = false;
    std::string checked;
    for (const Checker& checker : kCheckers) {
      const fs::path& tool = tools.*checker.found;
      if (tool.empty()) continue;
      const std::string name = std::to_string(j + 1) + "-" + checker.package;
      const ProgramCheck result = checker.check(problem, tool, scratch.fresh(name));
      if (result.passed) {
        checked += checked.empty() ? checker.section : std::string(" и ") + checker.section;
        continue;
      }
      problem_failed = true;
      out << place(result.where) << ": " << title << ", " << checker.section << ": "
          << result.detail << "\n";
    }
    if (problem_failed) {
      ++failed;
    } else if (!checked.empty()) {
      ++passed;
      out << place(problem.file) << ": " << title << ": "
          << (all_tools ? "обе программы верны" : checked + " верна") << "\n";
    }
  }
  out << "Задач: " << topic.problems.size() << "; верны: " << passed << "; с ошибками: " << failed
      << ".\n";
  if (failed > 0) return ProgramsVerdict::kSomeFailed;
  return all_tools ? ProgramsVerdict::kAllPassed : ProgramsVerdict::kNotAllChecked;
}

}  // namespace bank
