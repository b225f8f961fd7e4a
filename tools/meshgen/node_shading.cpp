/*
 * Bakes shading into a node's vertex colours. shadeNode copies the mesh, moves the copy into model
 * space, runs the passes the recipe asks for on it, and brings only the colours back. The passes
 * read their settings from the recipe and leave the colour work to meshlib.
 */
#include "tools/meshgen/node_shading.hpp"

#include <vector>

#include "tools/meshgen/recipe_fields.hpp"
#include "tools/meshlib/vertex_shading.hpp"

namespace ink::tools {
namespace {

// The heights "bottom" and "top" are in model units, because the mesh passed in has already been
// moved to model space.
void shade(const RecipeNode& s, meshlib::MeshBuilder& mesh) {
  s.onlyKeys({"bottom", "top", "low", "high", "comment"});
  meshlib::shadeByHeight(mesh, float(s.number("bottom", 0.0)), float(s.number("top", 1.0)),
                         float(s.numberIn("low", 0, 1, 0.6)), float(s.numberIn("high", 0, 1, 1)));
}

void darken(const RecipeNode& d, meshlib::MeshBuilder& mesh) {
  d.onlyKeys({"planes", "reach", "strength", "comment"});
  std::vector<meshlib::Plane> planes;
  const RecipeNode list = d.at("planes");
  for (size_t i = 0; i < list.size(); ++i) {
    const RecipeNode p = list.at(i);
    p.onlyKeys({"point", "normal", "comment"});
    // Every plane must give a normal, while a missing point means the model's origin.
    const glm::vec3 normal = vec3Of(p.at("normal"));
    // A zero normal has no direction, so it would define no plane.
    if (glm::length(normal) < 1e-6f) p.fail("normal", "must not be zero");
    planes.push_back({vec3Field(p, "point", glm::vec3(0.0f)), normal});
  }
  meshlib::darkenNearPlanes(mesh, planes, float(d.numberIn("reach", 1e-3, 100, 0.5)),
                            float(d.numberIn("strength", 0, 1, 0.4)));
}

void grime(const RecipeNode& g, uint64_t seed, meshlib::MeshBuilder& mesh) {
  g.onlyKeys({"seed", "cell", "coverage", "tint", "strength", "comment"});
  // The node's seed is used only when the recipe gives none. The shift drops one bit so that the
  // unsigned 64-bit value fits the signed field without turning negative.
  meshlib::addGrime(mesh, uint64_t(g.integer("seed", int64_t(seed >> 1))), float(g.numberIn("cell", 0.01, 100, 0.5)),
                    float(g.numberIn("coverage", 0, 1, 0.4)), vec3Field(g, "tint", {0.35f, 0.3f, 0.25f}),
                    float(g.numberIn("strength", 0, 1, 0.6)));
}

}  // namespace

void shadeNode(const RecipeNode& node, uint64_t seed, const glm::mat4& toModel, meshlib::MeshBuilder& mesh) {
  // Leaving early spares unshaded nodes the copy of their mesh.
  if (!node.has("shade") && !node.has("darken") && !node.has("grime")) return;
  meshlib::MeshBuilder placed = mesh;  // the same vertices in model space; only their colours come back
  placed.transform(toModel);
  // The order is fixed here, whatever order the recipe lists the keys in, and all passes work on
  // the same copy.
  if (node.has("shade")) shade(node.at("shade"), placed);
  if (node.has("darken")) darken(node.at("darken"), placed);
  if (node.has("grime")) grime(node.at("grime"), seed, placed);
  // Colours are matched by index alone, so no pass may add, remove or reorder primitives or
  // vertices in the copy.
  for (size_t p = 0; p < mesh.primitives().size(); ++p)
    for (size_t v = 0; v < mesh.primitives()[p].vertices.size(); ++v)
      mesh.primitives()[p].vertices[v].color = placed.primitives()[p].vertices[v].color;
}

}  // namespace ink::tools
