#pragma once
// What the planner and the validator found wrong, one line each: "levelgen: <file>: <id>: <rule>: <problem>".
#include <cstdio>
#include <string>
#include <vector>

namespace levelgen {

// A number for a message: as short as it reads ("9.75"), or with `decimals` places.
inline std::string number(double v, int decimals = -1) {
  char b[32];
  if (decimals < 0) std::snprintf(b, sizeof b, "%g", v);
  else std::snprintf(b, sizeof b, "%.*f", decimals, v);
  return b;
}

struct Finding {
  std::string file, id, rule, problem;
  std::string line() const { return "levelgen: " + file + ": " + id + ": " + rule + ": " + problem; }
};

class Findings {
 public:
  explicit Findings(std::string file) : file_(std::move(file)) {}
  void add(std::string id, std::string rule, std::string problem) {
    items_.push_back({file_, std::move(id), std::move(rule), std::move(problem)});
  }
  // A finding about another file (content-wide rules name the folder or the resource).
  void addFor(std::string file, std::string id, std::string rule, std::string problem) {
    items_.push_back({std::move(file), std::move(id), std::move(rule), std::move(problem)});
  }
  const std::vector<Finding>& items() const { return items_; }
  bool empty() const { return items_.empty(); }
  size_t size() const { return items_.size(); }
  bool has(const std::string& rule) const {
    for (const Finding& f : items_)
      if (f.rule == rule) return true;
    return false;
  }
  const std::string& file() const { return file_; }

 private:
  std::string file_;
  std::vector<Finding> items_;
};

}  // namespace levelgen
