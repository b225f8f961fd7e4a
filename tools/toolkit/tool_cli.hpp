#pragma once
// The command line every content generator shares:
//   <tool> [--content DIR] [--out FILE] RECIPE...
// Each recipe is loaded and handed to the tool; any error is printed as "<tool>: <message>" and the run exits 1
// (after trying the remaining recipes); bad flags exit 2.
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "tools/toolkit/recipe.hpp"

namespace ink::tools {

struct ToolArgs {
  std::filesystem::path contentDir;        // --content, else $INKTIDE_CONTENT_DIR, else ./content
  std::optional<std::filesystem::path> out;  // --out: write here instead of the recipe's resource path
};

// Does one recipe's work and returns a line describing what was written.
using RecipeAction = std::function<std::string(const RecipeDocument&, const ToolArgs&)>;

int runTool(int argc, char** argv, std::string_view name, std::string_view summary, const RecipeAction& action);

}  // namespace ink::tools
