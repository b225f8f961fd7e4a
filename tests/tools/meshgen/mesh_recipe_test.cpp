// Mesh recipes: the node tree, parts in material slots, arrays and mirrors, projections, shading in the model's
// space, the same bytes every time, and every kind of mistake named by file and field.
#include "tools/meshgen/mesh_recipe.hpp"

#include <filesystem>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tools/meshlib/glb_writer.hpp"

namespace ink::tools {
namespace {

using ::testing::HasSubstr;

// Parses recipe text held in memory. The path given here names no file that is read; it only
// labels the document, and the first case of the mistakes test expects to find it at the front of
// the message.
MeshRecipe parse(const std::string& json) { return parseMeshRecipe(RecipeDocument::parse(json, "meshes/test.json")); }

// Returns the text of the error a recipe raises. Only RecipeError is caught, so an exception of
// another type escapes and fails the test. The fallback text matches none of the expected
// messages, so a recipe accepted by mistake shows up as a mismatch.
std::string errorOf(const std::string& json) {
  try {
    parse(json);
  } catch (const RecipeError& e) {
    return e.what();
  }
  return "(no error)";
}

// One recipe that covers most features at once: an inherited material, one overridden per part,
// mirrors on two axes, an array, fitted UVs, shading, and a node without parts below one that has
// them. The numbers checked in the next test are worked out from these sizes, so change both
// together.
const char* kCrate = R"({"output": "Models/Test/Crate", "seed": 3, "nodes": [
  {"name": "Crate", "material": "Materials/Wood", "children": [
    {"name": "Body", "position": [0, 0.25, 0], "shade": {"bottom": 0, "top": 0.5, "low": 0.5},
     "parts": [
       {"shape": "box", "size": 0.5, "bevel": 0.01},
       {"shape": "box", "size": [0.52, 0.04, 0.04], "at": [0, 0.2, 0.24], "mirror": ["y", "z"], "material": "Materials/Iron"},
       {"shape": "cylinder", "radius": 0.01, "height": 0.01, "axis": "z", "at": [-0.2, 0, 0.25], "array": {"count": 5, "offset": [0.1, 0, 0]},
        "material": "Materials/Iron"},
       {"shape": "panel", "size": [0.3, 0.2], "at": [0, 0, 0.252], "uv": "fit-z", "material": "Materials/Label"}]},
    {"name": "Lid", "position": [0, 0.5, 0], "rotation": [0, 90, 0], "children": [{"name": "Handle"}],
     "parts": [{"shape": "torus", "radius": 0.05, "tube": 0.01}]}]}]})";

TEST(MeshRecipe, NodesPartsAndSlotsBecomeTheModel) {
  const MeshRecipe r = parse(kCrate);
  EXPECT_EQ(r.output, "Models/Test/Crate");
  const auto& m = r.model;
  ASSERT_EQ(m.nodes.size(), 4u);
  EXPECT_EQ(m.nodes[0].name, "Crate");
  EXPECT_EQ(m.nodes[0].mesh, -1) << "a node without parts is a plain node";
  // Children are held as indices into the flat node list, where a parent comes before its
  // children: Crate 0, Body 1, Lid 2, Handle 3.
  EXPECT_EQ(m.nodes[0].children, (std::vector<int>{1, 2}));
  EXPECT_EQ(m.nodes[3].name, "Handle");
  EXPECT_EQ(m.nodes[2].children, std::vector<int>{3});
  // Only Body and Lid have parts, so four nodes give two meshes, and a mesh's index differs from
  // its node's.
  ASSERT_EQ(m.meshes.size(), 2u);
  const auto& body = m.meshes[0];
  EXPECT_EQ(body.name(), "Body");
  ASSERT_EQ(body.primitives().size(), 3u);
  // Neither the first box nor Body names a material, so this slot comes from Crate, the parent
  // node. The iron bands and studs then share one slot although they are separate parts.
  EXPECT_EQ(body.primitives()[0].material, "Materials/Wood") << "slots in order of first use";
  EXPECT_EQ(body.primitives()[1].material, "Materials/Iron");
  EXPECT_EQ(body.primitives()[2].material, "Materials/Label");
  // Four mirrored bands (12 triangles each) and five studs (a capped cylinder of 16 sides: 64 triangles).
  EXPECT_EQ(body.primitives()[1].indices.size() / 3, 4u * 12u + 5u * 64u);
  const meshlib::Box3 b = body.bounds();
  // The bands reach further out than the box: 0.52 / 2 = 0.26 against 0.25. At the top the box
  // wins, as the bands end at 0.2 + 0.02 = 0.22. Both limits are in the node's own space, without
  // Body's offset of 0.25.
  EXPECT_NEAR(b.min.x, -0.26f, 1e-4f);
  EXPECT_NEAR(b.max.y, 0.25f, 1e-4f);
  EXPECT_NEAR(m.nodes[2].translation.y, 0.5f, 1e-6f);
  // The "fit-z" projection stretches the texture once over the panel whatever its size, so each
  // corner vertex sits at exactly 0 or 1 on both UV axes instead of at a distance in metres.
  for (const auto& v : body.primitives()[2].vertices) {
    EXPECT_TRUE(v.uv.x == 0.0f || v.uv.x == 1.0f);
    EXPECT_TRUE(v.uv.y == 0.0f || v.uv.y == 1.0f);
  }
  // Shaded in the model's space: the body's node sits at y 0.25, so its bottom (model y 0) is the darkest.
  for (const auto& v : body.primitives()[0].vertices)
    EXPECT_NEAR(v.color.r, v.position.y < 0.0f ? 0.5f : 1.0f, 2e-3f) << v.position.y;
}

// Each side parses and writes from scratch, so anything that carried over from the first run to
// the second, or a seed not taken from the recipe, would make the bytes differ.
TEST(MeshRecipe, TheSameRecipeWritesTheSameBytes) {
  EXPECT_EQ(meshlib::writeGlb(parse(kCrate).model), meshlib::writeGlb(parse(kCrate).model));
}

TEST(MeshRecipe, MistakesNameTheFileAndTheField) {
  // Ends inside an open node object: a case adds its parts and then closes the node, the list and
  // the document itself. The material is given here so that a bad part is not reported for a
  // missing material first. Cases about the output, the name or the material write out the whole
  // recipe instead.
  const std::string head = R"({"output": "Models/T", "nodes": [{"name": "A", "material": "Materials/M", )";
  // The message is looked for as a substring, so a case may stop before a tail that can grow, such
  // as the list of known shapes.
  struct Case {
    std::string json;
    const char* message;
  } cases[] = {
      {R"({"nodes": []})", "meshes/test.json: field 'output': missing (required)"},
      {R"({"output": "Models/T.glb", "nodes": []})", "field 'output': is a resource path: leave out the extension"},
      {R"({"output": "Models/T", "nodes": [{"name": "Empty"}]})", "field 'nodes': no node has parts"},
      {head + R"("parts": [{"shape": "blob"}]}]})", "field 'nodes/0/parts/0/shape': unknown shape \"blob\" (expected one of: box"},
      {head + R"("parts": [{"shape": "box", "radius": 1}]}]})", "field 'nodes/0/parts/0/radius': unknown field"},
      {R"({"output": "Models/T", "nodes": [{"name": "A", "parts": [{"shape": "box"}]}]})",
       "field 'nodes/0/parts/0/material': missing (required here"},
      {head + R"("parts": [{"shape": "box"}], "children": [{"name": "A"}]}]})", "field 'nodes/0/children/0/name': another node is already named \"A\""},
      {R"({"output": "Models/T", "nodes": [{"name": "A#B"}]})", "field 'nodes/0/name': must be a non-empty name without '/' or '#'"},
      {head + R"("parts": [{"shape": "box", "size": [1, 0, 1]}]}]})", "field 'nodes/0/parts/0/size': must be above 0 on every axis"},
      {head + R"("parts": [{"shape": "cylinder", "radius": 1}]}]})", "field 'nodes/0/parts/0/height': missing (required)"},
      {head + R"("parts": [{"shape": "cylinder", "radius": 1, "height": 1, "segments": 2}]}]})", "field 'nodes/0/parts/0/segments': must be between 3 and 256"},
      {head + R"("parts": [{"shape": "box", "array": {"count": 0}}]}]})", "field 'nodes/0/parts/0/array/count': must be between 1 and 1000"},
      {head + R"("parts": [{"shape": "box", "mirror": "w"}]}]})", "field 'nodes/0/parts/0/mirror': unknown axis \"w\""},
      {head + R"("parts": [{"shape": "lathe", "profile": [[0, 0], [1, 0]], "axis": "q"}]}]})", "field 'nodes/0/parts/0/axis': unknown value \"q\""},
      {head + R"("parts": [{"shape": "tube", "path": [[0, 0, 0]], "radius": 0.1}]}]})", "field 'nodes/0/parts/0/path': expected at least 2 points"},
      {head + R"("parts": [{"shape": "prism", "outline": [[0, 0], [1, 0], [1, 1]], "holes": [{"rect": [1, 1], "corner": "x"}]}]}]})",
       "field 'nodes/0/parts/0/holes/0/corner': expected a number"},
      {head + R"("parts": [{"shape": "box", "uv": "sphere"}]}]})", "field 'nodes/0/parts/0/uv': unknown value \"sphere\""},
      {head + R"("parts": [{"shape": "box", "scale": [1, 0, 1]}]}]})", "field 'nodes/0/parts/0/scale': must not be 0"},
      {head + R"("parts": [{"shape": "box", "material": "C:\\M"}]}]})", "field 'nodes/0/parts/0/material': must be relative to content/"},
      {head + R"("parts": [{"shape": "box"}], "shade": {"low": 2}}]})", "field 'nodes/0/shade/low': must be between 0 and 1"},
      {head + R"("parts": [{"shape": "box"}], "darken": {"planes": [{"normal": [0, 0, 0]}]}}]})", "field 'nodes/0/darken/planes/0/normal': must not be zero"},
      {R"({"output": "Models/T", "nodes": [{"name": "A", "grime": {}}]})", "field 'nodes/0': shading and skins need \"parts\""},
      {head + R"("parts": [{"shape": "tube", "path": [[0, 0, 0], [0, 0, 0]], "radius": 0.1}]}]})", "the shape has no surface"},
      {head + R"("parts": [{"shape": "box", "bone": "Hips"}]}]})", "field 'nodes/0/parts/0/bone': needs the node's \"skin\""},
  };
  for (const auto& c : cases) EXPECT_THAT(errorOf(c.json), HasSubstr(c.message)) << c.json;
}

TEST(MeshRecipe, ShippedRecipesParseAndWrite) {
  // Built from the source folder's path, so the result does not depend on the directory the tests
  // are started in.
  const auto folder = std::filesystem::path(INKTIDE_SOURCE_DIR) / "content/recipes/meshes";
  int recipes = 0;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (entry.path().extension() != ".json") continue;
    ++recipes;
    // Writing is part of the check, because a recipe can parse and still give a model the writer
    // refuses. The expectation does not stop the loop, so each failing recipe is reported with its
    // path.
    EXPECT_NO_THROW(meshlib::writeGlb(parseMeshRecipe(RecipeDocument::load(entry.path())).model)) << entry.path();
  }
  // Without this count a folder holding no recipes would pass, since the loop would have checked
  // nothing.
  EXPECT_GT(recipes, 0);
}

}  // namespace
}  // namespace ink::tools
