/*
 * Turns a recipe document into a model by walking its node tree depth first. parseNode adds the
 * node, builds, binds and shades its mesh, then hands its children to parseChildren, which calls
 * parseNode again. Both share one NodeContext, which collects names and unfinished skins. The
 * skins are finished after the walk, because their joints may be declared later than the mesh that
 * uses them.
 */
#include "tools/meshgen/mesh_recipe.hpp"

#include <optional>
#include <set>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/math/mathf.hpp"
#include "tools/meshgen/node_shading.hpp"
#include "tools/meshgen/part_builder.hpp"
#include "tools/meshgen/recipe_fields.hpp"
#include "tools/toolkit/output_spec.hpp"
#include "tools/toolkit/seeded_noise.hpp"

namespace ink::tools {
namespace {

// The model and the name set are references to locals of parseMeshRecipe, which outlive the walk.
// Skins remember their mesh by index, since the mesh vector can reallocate as it grows.
struct NodeContext {
  meshlib::Model& model;
  uint64_t seed;
  std::set<std::string>& names;
  std::vector<std::pair<NodeSkin, int>> skins;  // with the mesh they bind, finished once every node exists
};

void parseNode(const RecipeNode& node, int parent, NodeContext& ctx, const std::string& inherited);

void parseChildren(const RecipeNode& list, int parent, NodeContext& ctx, const std::string& material) {
  for (size_t i = 0; i < list.size(); ++i) parseNode(list.at(i), parent, ctx, material);
}

void parseNode(const RecipeNode& node, int parent, NodeContext& ctx, const std::string& inherited) {
  node.onlyKeys({"name", "position", "rotation", "scale", "material", "parts", "children", "shade", "darken", "grime",
                 "skin", "comment"});
  meshlib::Node out;
  out.name = node.text("name");
  // Scene references use '#' and '/' as separators, so a name holding either could not be told
  // apart from a path.
  if (out.name.empty() || out.name.find_first_of("/#") != std::string::npos)
    node.fail("name", "must be a non-empty name without '/' or '#'");
  if (!ctx.names.insert(out.name).second) node.fail("name", "another node is already named \"" + out.name + "\"");
  out.translation = vec3Field(node, "position", glm::vec3(0.0f));
  out.rotation = quat::euler(vec3Field(node, "rotation", glm::vec3(0.0f)));
  out.scale = sizeField(node, "scale", glm::vec3(1.0f));
  // A node's material becomes the default for its own parts and is passed on to its children,
  // until a descendant names another.
  const std::string material = node.text("material", inherited);
  const int index = ctx.model.addNode(out, parent);
  if (node.has("parts")) {
    const RecipeNode parts = node.at("parts");
    meshlib::MeshBuilder mesh(out.name);
    // The node is already in the model under its parent, so its world matrix takes in every
    // ancestor. Shading and skin blending need this to measure in model space.
    const glm::mat4 toModel = ctx.model.worldMatrix(index);
    std::optional<NodeSkin> skin;
    if (node.has("skin")) skin.emplace(node, index, toModel);
    for (size_t i = 0; i < parts.size(); ++i) addPart(parts.at(i), material, mesh, skin ? &*skin : nullptr);
    if (mesh.empty()) node.fail("parts", "expected at least one part");
    // The mesh is pushed a few lines below, so the current count is the index it will get: with
    // two meshes present, this one becomes 2.
    if (skin) ctx.skins.emplace_back(std::move(*skin), int(ctx.model.meshes.size()));
    // Shading comes after all parts are in, so it runs once over the node's whole mesh. The seed
    // mixes in the node's index to give nodes their own seeds.
    shadeNode(node, SeededNoise::derive(ctx.seed, uint64_t(index)), toModel, mesh);
    ctx.model.nodes[index].mesh = int(ctx.model.meshes.size());
    ctx.model.meshes.push_back(std::move(mesh));
  } else if (node.has("shade") || node.has("darken") || node.has("grime") || node.has("skin")) {
    node.fail("shading and skins need \"parts\"");
  }
  if (node.has("children")) parseChildren(node.at("children"), index, ctx, material);
}

}  // namespace

MeshRecipe parseMeshRecipe(const RecipeDocument& doc) {
  const RecipeNode root = doc.root();
  root.onlyKeys({"output", "seed", "nodes", "comment"});
  MeshRecipe recipe;
  recipe.output = root.text("output");
  checkResourcePath(root, "output", recipe.output);
  std::set<std::string> names;
  NodeContext ctx{recipe.model, uint64_t(root.integer("seed", 1)), names, {}};
  const RecipeNode nodes = root.at("nodes");
  if (nodes.size() == 0) nodes.fail("expected at least one node");
  // The parent -1 marks top-level nodes, and the empty material means that nothing is inherited
  // yet.
  parseChildren(nodes, -1, ctx, "");
  if (recipe.model.meshes.empty()) nodes.fail("no node has parts: the model would show nothing");
  for (const auto& [skin, mesh] : ctx.skins) skin.finish(recipe.model, recipe.model.meshes[size_t(mesh)]);
  return recipe;
}

}  // namespace ink::tools
