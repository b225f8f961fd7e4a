/*
 * Reads the flags, then handles the descriptions one by one, either generating and writing their
 * files or checking them. The content index is built once and shared by all of them. Problems
 * found in a level come back as findings and go to the error stream; exceptions are caught per
 * description, so the remaining ones are still tried. A flag error ends the run before the index
 * is built.
 */
#include "tools/levelgen/levelgen_cli.hpp"

#include <cstdlib>
#include <ostream>

#include <cxxopts.hpp>

#include "tools/levelgen/check/validator.hpp"
#include "tools/levelgen/description/level_reader.hpp"
#include "tools/levelgen/scene/scene_builder.hpp"
#include "tools/toolkit/output_file.hpp"

namespace levelgen {

namespace fs = std::filesystem;

namespace {

struct Options {
  fs::path content;
  fs::path rules;
  bool check = false;
  std::vector<std::string> files;
};

void report(const Findings& findings, std::ostream& err) {
  for (const Finding& f : findings.items()) err << f.line() << "\n";
}

bool generate(const Level& level, const ContentIndex& content, const fs::path& root, std::ostream& out,
              std::ostream& err) {
  Findings findings(level.file);
  GeneratedLevel g = generateLevel(level, content, findings);
  // A single finding stops here, before the write loop, so the level's files on disk stay as they
  // were.
  if (!findings.empty()) {
    report(findings, err);
    return false;
  }
  for (const OutputFile& f : g.files) {
    const fs::path file = root / f.path;
    out << (ink::tools::writeOutputFile(file, f.bytes) ? "wrote " : "unchanged ") << file.string() << "\n";
  }
  return true;
}

}  // namespace

int runCli(int argc, char** argv, std::ostream& out, std::ostream& err) {
  cxxopts::Options cli("levelgen", "Builds level scenes and room models from level descriptions, or checks them.");
  cli.positional_help("DESCRIPTION...");
  cli.add_options()("content", "content folder (default $INKTIDE_CONTENT_DIR, else ./content)",
                    cxxopts::value<std::string>())(
      "check", "validate the descriptions and their generated scenes; write nothing")(
      "rules", "folder of the rule tables (default: the source tree's tools/levelgen/rules)",
      cxxopts::value<std::string>())("h,help", "show this help")(
      "files", "level descriptions", cxxopts::value<std::vector<std::string>>());
  cli.parse_positional({"files"});
  Options o;
  try {
    auto parsed = cli.parse(argc, argv);
    // Tested before the check for descriptions, so that help works without any.
    if (parsed.count("help")) {
      out << cli.help() << "\n";
      return 0;
    }
    if (parsed.count("files")) o.files = parsed["files"].as<std::vector<std::string>>();
    // Thrown as a parser error to share the handling of bad flags: message, help text and exit
    // code 2.
    if (o.files.empty()) throw cxxopts::exceptions::exception("no level description given");
    const char* env = std::getenv("INKTIDE_CONTENT_DIR");
    // The flag wins over the environment variable, which wins over the relative folder.
    o.content = parsed.count("content") ? parsed["content"].as<std::string>() : env ? env : "content";
    o.rules = parsed.count("rules") ? fs::path(parsed["rules"].as<std::string>()) : defaultRulesFolder();
    o.check = parsed.count("check") > 0;
  } catch (const cxxopts::exceptions::exception& e) {
    err << "levelgen: " << e.what() << "\n" << cli.help() << "\n";
    return 2;
  }
  const ContentIndex content(o.content);
  // Created by the first description to be checked and then reused; plain generation never needs
  // the rule tables.
  std::optional<Validator> validator;
  int status = 0;
  for (const std::string& file : o.files) {
    try {
      const Level level = readLevelFile(file);
      if (o.check) {
        // If construction throws, the failure counts against this description, and the next one
        // tries again.
        if (!validator) validator.emplace(o.content, o.rules);
        const Findings findings = validator->check(level, content);
        report(findings, err);
        if (!findings.empty()) status = 1;
      } else if (!generate(level, content, o.content, out, err)) {
        status = 1;
      }
    } catch (const std::exception& e) {
      err << "levelgen: " << e.what() << "\n";
      // The status only ever rises from 0 to 1, so a later success does not hide an earlier
      // failure.
      status = 1;
    }
  }
  return status;
}

}  // namespace levelgen
