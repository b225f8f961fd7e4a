/*
 * Parses the shared command line, then loads each recipe and passes it to the tool's action,
 * printing the line it returns. Usage errors end the run before any recipe is touched, while a
 * failing recipe only marks the exit status.
 */
#include "tools/toolkit/tool_cli.hpp"

#include <cstdlib>
#include <iostream>
#include <vector>

#include <cxxopts.hpp>

namespace ink::tools {

int runTool(int argc, char** argv, std::string_view name, std::string_view summary, const RecipeAction& action) {
  cxxopts::Options options{std::string(name), std::string(summary)};
  options.positional_help("RECIPE...");
  options.add_options()
      ("content", "content folder outputs are written under", cxxopts::value<std::string>())
      ("o,out", "write the (single) recipe's output to this file instead", cxxopts::value<std::string>())
      ("h,help", "show this help")
      ("recipes", "recipe files", cxxopts::value<std::vector<std::string>>());
  options.parse_positional({"recipes"});
  ToolArgs args;
  std::vector<std::string> recipes;
  try {
    auto parsed = options.parse(argc, argv);
    // Comes before the recipe check, so asking for help works without naming a recipe.
    if (parsed.count("help")) {
      std::cout << options.help() << "\n";
      return 0;
    }
    if (parsed.count("recipes")) recipes = parsed["recipes"].as<std::vector<std::string>>();
    // Thrown as the parser's own exception type so that the catch below prints it with the help
    // text and returns 2.
    if (recipes.empty()) throw cxxopts::exceptions::exception("no recipe given");
    const char* env = std::getenv("INKTIDE_CONTENT_DIR");
    // A variable that is set but empty still counts as set and gives an empty path.
    args.contentDir = parsed.count("content") ? parsed["content"].as<std::string>() : env ? env : "content";
    if (parsed.count("out")) {
      if (recipes.size() != 1) throw cxxopts::exceptions::exception("--out takes exactly one recipe");
      args.out = parsed["out"].as<std::string>();
    }
  } catch (const cxxopts::exceptions::exception& e) {
    std::cerr << name << ": " << e.what() << "\n" << options.help() << "\n";
    return 2;
  }
  int status = 0;
  for (const auto& file : recipes) {
    // The try sits inside the loop so one bad recipe does not stop the rest; status stays 1 even
    // if later ones succeed.
    try {
      std::cout << action(RecipeDocument::load(file), args) << "\n";
    } catch (const std::exception& e) {
      std::cerr << name << ": " << e.what() << "\n";
      status = 1;
    }
  }
  return status;
}

}  // namespace ink::tools
