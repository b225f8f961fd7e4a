/*
 * Builds one recipe part and appends it to its node's mesh. addPart checks the fields, builds the
 * shape once, then stamps it out for every pair of array copy and mirror copy. UV work falls
 * either before or after that stamping, depending on the mode. Joint weights come last, because
 * blends depend on where the vertices finally lie.
 */
#include "tools/meshgen/part_builder.hpp"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/math/mathf.hpp"
#include "tools/meshgen/recipe_fields.hpp"
#include "tools/meshgen/shape_parsers.hpp"
#include "tools/meshlib/uv_projection.hpp"
#include "tools/toolkit/output_spec.hpp"

namespace ink::tools {
namespace {

// Fields that every shape accepts; addPart adds the chosen shape's own fields before it checks for
// unknown keys.
const std::vector<std::string_view> kCommonFields{"shape", "material", "at", "rotate", "scale", "array", "mirror",
                                                  "uv", "uv_scale", "color", "bone", "blend", "comment"};

// Copy i of an array sits at offset * i, turned by rotate * i about the node's origin.
std::vector<glm::mat4> arrayCopies(const RecipeNode& part) {
  // A part without an array still gets one identity copy, so the caller's loop needs no special
  // case.
  if (!part.has("array")) return {glm::mat4(1.0f)};
  const RecipeNode a = part.at("array");
  a.onlyKeys({"count", "offset", "rotate", "comment"});
  const int64_t count = a.integer("count", 1);
  if (count < 1 || count > 1000) a.fail("count", "must be between 1 and 1000");
  const glm::vec3 offset = vec3Field(a, "offset", glm::vec3(0.0f)), turn = vec3Field(a, "rotate", glm::vec3(0.0f));
  std::vector<glm::mat4> out;
  // Copy 0 is the part itself. With count 3 and offset [0.5, 0, 0] the copies stand at x = 0, 0.5
  // and 1. The turn is applied before the offset, so it does not swing the offset round.
  for (int64_t i = 0; i < count; ++i)
    out.push_back(glm::translate(glm::mat4(1.0f), offset * float(i)) * glm::mat4_cast(quat::euler(turn * float(i))));
  return out;
}

// "mirror": "x" (or a list of axes) adds a copy reflected across that plane through the node's origin; with two
// axes, three copies (every combination).
std::vector<glm::mat4> mirrorCopies(const RecipeNode& part) {
  std::vector<glm::mat4> out{glm::mat4(1.0f)};
  if (!part.has("mirror")) return out;
  const RecipeNode m = part.at("mirror");
  std::vector<std::string> axes;
  if (m.isString()) axes.push_back(m.text());
  else
    for (size_t i = 0; i < m.size(); ++i) axes.push_back(m.at(i).text());
  for (const std::string& axis : axes) {
    if (axis != "x" && axis != "y" && axis != "z") m.fail("unknown axis \"" + axis + "\" (expected x, y or z)");
    glm::vec3 s(1.0f);
    // The letters x, y and z follow one another in the character set, so "z" gives index 2.
    s[axis[0] - 'x'] = -1.0f;
    // The count is taken before the loop because the loop appends to the same list. Each axis
    // doubles it: "x" makes 2 copies, and "z" after it reflects both to make 4.
    const size_t n = out.size();
    for (size_t i = 0; i < n; ++i) out.push_back(glm::scale(glm::mat4(1.0f), s) * out[i]);
  }
  return out;
}

// UVs in metres along the surface unless the part asks for a projection. "box" and the axes project in the node's
// space once the part is placed, so neighbouring parts line up; "fit-*" stretch 0..1 over the shape itself.
struct UvMode {
  std::string kind;
  float scale;
  // A one-letter kind is one of the axes x, y or z.
  bool afterPlacing() const { return kind == "box" || kind.size() == 1; }
};

UvMode uvMode(const RecipeNode& part) {
  return {part.choice("uv", {"surface", "box", "x", "y", "z", "fit-x", "fit-y", "fit-z"}, "surface"),
          float(part.numberIn("uv_scale", 1e-3, 1e3, 1))};
}

void project(const UvMode& uv, meshlib::MeshBuilder& mesh) {
  if (uv.kind == "surface") {
    for (auto& p : mesh.primitives())
      for (auto& v : p.vertices) v.uv *= uv.scale;
    return;
  }
  if (uv.kind == "box") return meshlib::projectBox(mesh, uv.scale);
  // The last letter picks the axis for both forms: "y" and "fit-y" each give 1.
  meshlib::projectPlanar(mesh, uv.kind.back() - 'x', uv.scale);
  if (!uv.kind.starts_with("fit")) return;
  // The bounds run over all primitives, so a shape with several is stretched as a whole. With u
  // between 2 and 6, a vertex at u = 3 ends up at 0.25.
  glm::vec2 lo(1e30f), hi(-1e30f);
  for (auto& p : mesh.primitives())
    for (auto& v : p.vertices) lo = glm::min(lo, v.uv), hi = glm::max(hi, v.uv);
  // The lower limit avoids dividing by zero when all vertices share one u or v.
  const glm::vec2 span = glm::max(hi - lo, glm::vec2(1e-6f));
  for (auto& p : mesh.primitives())
    for (auto& v : p.vertices) v.uv = (v.uv - lo) / span;
}

}  // namespace

void addPart(const RecipeNode& part, const std::string& defaultMaterial, meshlib::MeshBuilder& mesh, NodeSkin* skin) {
  const std::string shapeName = part.text("shape");
  const auto& names = shapeNames();
  // The shape name is checked first, since the list of allowed fields depends on it.
  if (std::find(names.begin(), names.end(), shapeName) == names.end()) {
    std::string list;
    for (auto n : names) list += (list.empty() ? "" : ", ") + std::string(n);
    part.fail("shape", "unknown shape \"" + shapeName + "\" (expected one of: " + list + ")");
  }
  std::vector<std::string_view> known = kCommonFields;
  for (auto f : shapeFields(shapeName)) known.push_back(f);
  part.onlyKeys(known);
  const std::string material = part.text("material", defaultMaterial);
  if (material.empty()) part.fail("material", "missing (required here: the node sets no \"material\")");
  checkResourcePath(part, "material", material);

  meshlib::MeshBuilder shape = buildShape(part, shapeName);
  if (shape.empty()) part.fail("the shape has no surface (check its sizes and points)");
  const UvMode uv = uvMode(part);
  // Surface and fitted UVs are settled on the bare shape, so placing does not change them and all
  // copies carry the same ones.
  if (!uv.afterPlacing()) project(uv, shape);
  if (part.has("color")) {
    const RecipeNode c = part.at("color");
    // Starting from ones leaves alpha at 1 when only three numbers are given.
    glm::vec4 colour(1.0f);
    if (!c.isArray() || (c.size() != 3 && c.size() != 4)) c.fail("expected [r, g, b] or [r, g, b, a] in 0..1");
    for (size_t i = 0; i < c.size(); ++i) colour[int(i)] = float(c.at(i).number());
    shape.tint(colour);
  }
  const glm::mat4 place = placement(part, "at", "rotate", "scale");
  meshlib::MeshBuilder placed;
  // Matrices apply from right to left: the part is placed, then moved to its array position, then
  // mirrored. The mirror therefore reflects the whole array, and an array of 3 mirrored in x gives
  // 6 shapes.
  for (const glm::mat4& copy : arrayCopies(part))
    for (const glm::mat4& mirror : mirrorCopies(part)) placed.append(shape, mirror * copy * place);
  if (uv.afterPlacing()) project(uv, placed);
  // Binding needs the placed vertices, because a blend weighs them by height. Without a skin there
  // are no joints to name, so bone fields are refused instead of ignored.
  if (skin) skin->bindPart(part, placed);
  else rejectBones(part);
  // Selects the material slot that the append below goes into, so the order of these two calls
  // matters.
  mesh.material(material);
  mesh.append(placed);
}

}  // namespace ink::tools
