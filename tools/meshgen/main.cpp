// meshgen: builds mesh recipes (props, fittings, figures) into binary glTF models under content/.
#include <stdexcept>

#include "tools/meshgen/mesh_recipe.hpp"
#include "tools/meshlib/glb_writer.hpp"
#include "tools/toolkit/output_file.hpp"
#include "tools/toolkit/tool_cli.hpp"

int main(int argc, char** argv) {
  using namespace ink::tools;
  // The lambda does the work for one recipe document and returns the status message. Any failure
  // on the way leaves by exception.
  return runTool(argc, argv, "meshgen", "Builds mesh recipes into binary glTF models.",
                 [](const RecipeDocument& doc, const ToolArgs& args) {
                   const MeshRecipe recipe = parseMeshRecipe(doc);
                   std::string bytes;
                   try {
                     // The whole model is encoded in memory before the output file is touched, so
                     // a model the writer rejects leaves an earlier output as it was.
                     bytes = ink::meshlib::writeGlb(recipe.model);
                   } catch (const std::invalid_argument& e) {
                     // The writer knows nothing of recipes, so its message gets the recipe's file
                     // name here.
                     throw RecipeError(doc.file().string() + ": " + e.what());
                   }
                   size_t triangles = 0;
                   for (const auto& mesh : recipe.model.meshes) triangles += mesh.triangleCount();
                   // An explicit output path wins; otherwise an output of "props/crate" becomes
                   // props/crate.glb under the content directory.
                   const auto file = args.out ? *args.out : args.contentDir / (recipe.output + ".glb");
                   const bool changed = writeOutputFile(file, bytes);
                   return (changed ? "wrote " : "unchanged ") + file.string() + " (" +
                          std::to_string(recipe.model.meshes.size()) + " meshes, " + std::to_string(triangles) +
                          " triangles)";
                 });
}
