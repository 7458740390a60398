#pragma once
// What a set-up did, told on standard output: a heading, then one line for
// each kind of thing done ("laid out: tiva.cfg, tema.lst"), the names
// wrapped to fit a terminal.

#include <string>
#include <vector>

namespace classroom {

class Report {
 public:
  explicit Report(std::string heading) : heading_(std::move(heading)) {}
  void Add(const std::string& what, const std::string& name);
  // Names in their order, each with what was done to it (nothing told for
  // an empty `what`); a run of three or more alike is told as its first
  // and last ("CLASS/PC00 … CLASS/PC11").
  void AddRuns(const std::vector<std::pair<std::string, std::string>>& what_and_name);
  void Print() const;

 private:
  std::string heading_;
  std::vector<std::pair<std::string, std::vector<std::string>>> lines_;
};

}  // namespace classroom
