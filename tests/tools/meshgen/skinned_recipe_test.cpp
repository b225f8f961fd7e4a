// Skinned recipes: a figure's parts follow the joints of its armature, or blend between two up its height; the
// engine's loader reads the bones, their weights and binds back.
#include <filesystem>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/render/gltf_loader.hpp"
#include "engine/render/mesh.hpp"
#include "tests/support/temp_dir.hpp"
#include "tools/meshgen/mesh_recipe.hpp"
#include "tools/meshlib/glb_writer.hpp"

namespace ink::tools {
namespace {

using ::testing::HasSubstr;

std::string figure(const std::string& torsoBinding) {
  return R"({"output": "Models/Test/Figure", "nodes": [{"name": "Figure", "children": [
    {"name": "Body", "material": "Materials/Ink", "skin": {"root": "Hips"}, "parts": [
      {"shape": "box", "size": [0.3, 0.9, 0.2], "at": [0, 0.45, 0]},
      {"shape": "cylinder", "radius": 0.15, "height": 0.5, "at": [0, 0.9, 0], )" + torsoBinding + R"(},
      {"shape": "sphere", "radius": 0.12, "at": [0, 1.55, 0], "bone": "Head"}]},
    {"name": "Hips", "position": [0, 0.9, 0], "children": [
      {"name": "Spine", "position": [0, 0.3, 0], "children": [{"name": "Head", "position": [0, 0.35, 0]}]}]}]}]})";
}

TEST(SkinnedRecipe, PartsFollowTheirJointsAndTheLoaderReadsThemBack) {
  const MeshRecipe r = parseMeshRecipe(RecipeDocument::parse(
      figure(R"("blend": {"from": "Hips", "to": "Spine", "bottom": 0.9, "top": 1.4})"), "meshes/figure.json"));
  test::TempDir dir;
  test::writeText(dir / "figure.glb", meshlib::writeGlb(r.model));
  auto mesh = std::dynamic_pointer_cast<Mesh>(loadGltfMeshes(dir / "figure.glb").asset);
  ASSERT_TRUE(mesh && mesh->isSkinned());
  EXPECT_EQ(mesh->skin.boneNames, (std::vector<std::string>{"Hips", "Spine", "Head"}));
  ASSERT_EQ(mesh->skin.weights.size(), mesh->vertices.size());
  int legs = 0, blended = 0, heads = 0;
  for (size_t i = 0; i < mesh->vertices.size(); ++i) {
    const glm::vec3 v = mesh->vertices[i];
    const BoneWeights& w = mesh->skin.weights[i];
    if (v.y < 0.89f) {  // the legs follow the root
      EXPECT_EQ(w.bones.x, 0);
      EXPECT_FLOAT_EQ(w.weights.x, 1.0f);
      ++legs;
    } else if (v.y > 1.42f) {  // the head follows its own joint
      EXPECT_EQ(w.bones.x, 2);
      EXPECT_FLOAT_EQ(w.weights.x, 1.0f);
      ++heads;
    } else if (v.y > 1.39f) {  // the torso's top has blended all the way to Spine
      EXPECT_EQ(w.bones.y, 1);
      EXPECT_NEAR(w.weights.y, 1.0f, 1e-3f);
      ++blended;
    }
  }
  EXPECT_GT(legs, 0);
  EXPECT_GT(heads, 0);
  EXPECT_GT(blended, 0);
  // The bind pose of Spine (at y 1.2 in the model) takes it to its own origin.
  const glm::vec4 spine = mesh->skin.inverseBindPoses[1] * glm::vec4(0, 1.2f, 0, 1);
  EXPECT_NEAR(glm::length(glm::vec3(spine)), 0.0f, 1e-4f);
}

TEST(SkinnedRecipe, JointsThatAreNotUnderTheRootAreNamed) {
  auto errorOf = [](const std::string& json) -> std::string {
    try {
      parseMeshRecipe(RecipeDocument::parse(json, "meshes/figure.json"));
    } catch (const RecipeError& e) {
      return e.what();
    }
    return "(no error)";
  };
  EXPECT_THAT(errorOf(figure(R"("bone": "Tail")")), HasSubstr("field 'nodes/0/children/0/parts/1/bone': \"Tail\" is not a joint under \"Hips\""));
  EXPECT_THAT(errorOf(figure(R"("bone": "Spine", "blend": {"from": "Hips", "to": "Spine", "bottom": 1, "top": 2})")),
              HasSubstr("not both"));
  std::string noRoot = figure(R"("bone": "Spine")");
  const std::string hips = R"("root": "Hips")";
  noRoot.replace(noRoot.find(hips), hips.size(), R"("root": "Pelvis")");
  EXPECT_THAT(errorOf(noRoot), HasSubstr("field 'nodes/0/children/0/skin/root': no node is named \"Pelvis\""));
}

}  // namespace
}  // namespace ink::tools
