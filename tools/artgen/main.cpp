// artgen: paints image recipes (logos, title art, loader frames, UI panels) to PNG under content/.
#include "tools/artgen/art_recipe.hpp"
#include "tools/artgen/png_writer.hpp"
#include "tools/toolkit/output_file.hpp"
#include "tools/toolkit/tool_cli.hpp"

// runTool hands the lambda the recipe document and arguments; the returned string is the status
// text, such as "wrote a.png (512x256, 3 sprites)".
int main(int argc, char** argv) {
  using namespace ink::tools;
  return runTool(argc, argv, "artgen", "Paints image recipes to PNG files.",
                 [](const RecipeDocument& doc, const ToolArgs& args) {
                   const ArtRecipe recipe = parseArtRecipe(doc);
                   // An explicit output path wins over the recipe's own name under the content
                   // directory.
                   const auto file = args.out ? *args.out : args.contentDir / (recipe.output + ".png");
                   bool changed = writePngFile(file, renderArt(recipe), recipe.transparent);
                   std::string sheet;
                   if (!recipe.sprites.empty()) {
                     auto sheetFile = file;
                     // Only the last extension is replaced, so logo.png gets logo.sheet.json
                     // beside it.
                     sheetFile.replace_extension(".sheet.json");
                     // The write stands left of || because a changed image would otherwise
                     // short-circuit it and leave the sheet unwritten.
                     changed = writeOutputFile(sheetFile, sheetJson(recipe.sprites)) || changed;
                     sheet = ", " + std::to_string(recipe.sprites.size()) + " sprites";
                   }
                   return (changed ? "wrote " : "unchanged ") + file.string() + " (" + std::to_string(recipe.width) + "x" +
                          std::to_string(recipe.height) + sheet + ")";
                 });
}
