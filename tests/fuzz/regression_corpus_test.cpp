// Every input a fuzzer ever broke a loader with, replayed through the same target in the ordinary sanitizer build:
// a crash, a sanitizer report or a broken property here is a regression.
#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "fuzz/targets/fuzz_target.hpp"

namespace ink::fuzz {
namespace {

namespace fs = std::filesystem;

// Built from a source path fixed at compile time, so the corpus is found whatever directory the
// tests run from.
const fs::path kCorpus = fs::path(INKTIDE_SOURCE_DIR) / "fuzz" / "regressions";

struct Case {
  std::string target;
  fs::path file;
};
// GoogleTest finds this by argument lookup and uses it to describe a failing case by target and
// file name.
void PrintTo(const Case& c, std::ostream* out) { *out << c.target << '/' << c.file.filename().string(); }

// The folder name selects the target. Passing an error code means that a folder that cannot be
// opened yields no cases instead of throwing.
std::vector<Case> corpus() {
  std::vector<Case> cases;
  std::error_code ec;
  for (const auto& folder : fs::directory_iterator(kCorpus, ec))
    for (const auto& file : fs::directory_iterator(folder.path(), ec))
      if (file.is_regular_file()) cases.push_back({folder.path().filename().string(), file.path()});
  // Directory order is unspecified, so sorting keeps the test order stable between machines.
  std::sort(cases.begin(), cases.end(), [](const Case& a, const Case& b) { return a.file < b.file; });
  return cases;
}

// Test names may hold only letters, digits and underscores, and must be unique. A file
// "deep-list.bin" under "json" becomes "json_deep_list", so files in one folder must differ in
// more than punctuation or extension.
std::string testName(const ::testing::TestParamInfo<Case>& info) {
  std::string name = info.param.target + "_" + info.param.file.stem().string();
  std::replace_if(name.begin(), name.end(), [](unsigned char c) { return !std::isalnum(c); }, '_');
  return name;
}

class RegressionCorpus : public ::testing::TestWithParam<Case> {};

TEST_P(RegressionCorpus, ReplaysWithoutFault) {
  const Target* target = findTarget(GetParam().target);
  ASSERT_NE(target, nullptr) << "fuzz/regressions/" << GetParam().target << " names no fuzz target";
  std::ifstream in(GetParam().file, std::ios::binary);
  // The extra parentheses stop this line from being parsed as a function declaration.
  const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  target->run(bytes);
}

INSTANTIATE_TEST_SUITE_P(Fuzz, RegressionCorpus, ::testing::ValuesIn(corpus()), testName);

TEST(FuzzTargets, EveryTargetHasAHarnessLine) {
  std::ifstream conf(fs::path(INKTIDE_SOURCE_DIR) / "fuzz" / "seeds.conf");
  std::vector<std::string> listed;
  for (std::string line; std::getline(conf, line);)
    if (!line.empty() && std::islower(static_cast<unsigned char>(line[0])))
      listed.push_back(line.substr(0, line.find(' ')));
  for (const Target& t : targets()) EXPECT_NE(std::find(listed.begin(), listed.end(), t.name), listed.end()) << t.name;
  // With the names already matched, equal sizes rule out an entry that has no target.
  EXPECT_EQ(listed.size(), targets().size());
}

}  // namespace
}  // namespace ink::fuzz
