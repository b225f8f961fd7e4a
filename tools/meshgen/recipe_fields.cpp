/*
 * Reads vectors, point lists, outlines and transforms out of recipe nodes. Optional fields fall
 * back only when the key is absent; a value of the wrong form fails at the node that holds it, so
 * the error points to the right place. The other readers are built on vecOf, which insists on an
 * exact number of components.
 */
#include "tools/meshgen/recipe_fields.hpp"

#include <algorithm>
#include <cmath>

#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/math/mathf.hpp"

namespace ink::tools {
namespace {

template <int N>
glm::vec<N, float> vecOf(const RecipeNode& node, const char* expected) {
  if (!node.isArray() || node.size() != N) node.fail(std::string("expected ") + expected);
  glm::vec<N, float> v;
  for (int i = 0; i < N; ++i) v[i] = float(node.at(size_t(i)).number());
  return v;
}

// The reader turns one list entry into a point, which lets 2D and 3D lists share the length check.
template <class V, class Read>
std::vector<V> pointsOf(const RecipeNode& parent, std::string_view key, size_t atLeast, Read read) {
  const RecipeNode list = parent.at(key);
  if (list.size() < atLeast) list.fail("expected at least " + std::to_string(atLeast) + " points");
  std::vector<V> out;
  for (size_t i = 0; i < list.size(); ++i) out.push_back(read(list.at(i)));
  return out;
}

std::vector<glm::vec2> roundedRect(glm::vec2 size, float corner, int segments) {
  const glm::vec2 h = glm::abs(size) * 0.5f;
  // The radius cannot pass half the shorter side, where the arcs would overlap: a 2 by 1 rectangle
  // with corner 0.8 gets 0.5.
  const float r = std::clamp(corner, 0.0f, std::min(h.x, h.y));
  std::vector<glm::vec2> out;
  // Arc centres run anticlockwise from the lower right corner, with y up. The angles below rely on
  // this order.
  const glm::vec2 centres[] = {{h.x - r, -h.y + r}, {h.x - r, h.y - r}, {-h.x + r, h.y - r}, {-h.x + r, -h.y + r}};
  for (int c = 0; c < 4; ++c) {
    // A sharp corner needs a single point; the arc loop would repeat it segments + 1 times.
    if (r <= 0.0f) {
      out.push_back(centres[c]);
      continue;
    }
    for (int i = 0; i <= segments; ++i) {
      // Each corner sweeps a quarter turn, the first from -90 to 0 degrees. For a 2 by 1 rectangle
      // with corner 0.25 the first centre is (0.75, -0.25), so its arc runs from (0.75, -0.5) to
      // (1, -0.25).
      const float a = glm::half_pi<float>() * (float(c) - 1.0f + float(i) / float(segments));
      out.push_back(centres[c] + r * glm::vec2(std::cos(a), std::sin(a)));
    }
  }
  return out;
}

}  // namespace

glm::vec2 vec2Of(const RecipeNode& node) { return vecOf<2>(node, "[x, y]"); }
glm::vec3 vec3Of(const RecipeNode& node) { return vecOf<3>(node, "[x, y, z]"); }

glm::vec3 vec3Field(const RecipeNode& parent, std::string_view key, glm::vec3 fallback) {
  return parent.has(key) ? vec3Of(parent.at(key)) : fallback;
}

glm::vec3 sizeField(const RecipeNode& parent, std::string_view key, glm::vec3 fallback) {
  if (!parent.has(key)) return fallback;
  const RecipeNode n = parent.at(key);
  // A single number means the same size on all three axes, so 2 reads as (2, 2, 2).
  return n.isNumber() ? glm::vec3(float(n.number())) : vec3Of(n);
}

std::vector<glm::vec2> points2(const RecipeNode& parent, std::string_view key, size_t atLeast) {
  return pointsOf<glm::vec2>(parent, key, atLeast, vec2Of);
}

std::vector<glm::vec3> points3(const RecipeNode& parent, std::string_view key, size_t atLeast) {
  return pointsOf<glm::vec3>(parent, key, atLeast, vec3Of);
}

std::vector<glm::vec2> outlineOf(const RecipeNode& node) {
  // An explicit list is returned as written, without the offset and segment handling below.
  if (node.isArray()) {
    if (node.size() < 3) node.fail("an outline needs at least 3 points");
    std::vector<glm::vec2> out;
    for (size_t i = 0; i < node.size(); ++i) out.push_back(vec2Of(node.at(i)));
    return out;
  }
  node.onlyKeys({"rect", "corner", "ellipse", "segments", "at", "comment"});
  const glm::vec2 at = node.has("at") ? vec2Of(node.at("at")) : glm::vec2(0.0f);
  // For an ellipse this counts the sides of the whole outline, for a rectangle the steps in each
  // rounded corner, hence the different defaults.
  const int segments = int(node.integer("segments", node.has("ellipse") ? 24 : 4));
  if (segments < 1 || segments > 256) node.fail("segments", "must be between 1 and 256");
  std::vector<glm::vec2> out;
  // When both shapes are given, "rect" is used.
  if (node.has("rect")) {
    out = roundedRect(vec2Of(node.at("rect")), float(node.number("corner", 0.0)), segments);
  } else if (node.has("ellipse")) {
    const glm::vec2 r = vec2Of(node.at("ellipse"));
    // Fewer than 3 sides would enclose no area. The first point is not repeated at the end: radii
    // [2, 1] with 4 segments give (2, 0), (0, 1), (-2, 0) and (0, -1).
    for (int i = 0; i < std::max(segments, 3); ++i) {
      const float a = glm::two_pi<float>() * float(i) / float(std::max(segments, 3));
      out.push_back(r * glm::vec2(std::cos(a), std::sin(a)));
    }
  } else {
    node.fail("expected a list of points, \"rect\" or \"ellipse\"");
  }
  for (glm::vec2& p : out) p += at;
  return out;
}

glm::mat4 placement(const RecipeNode& node, std::string_view positionKey, std::string_view rotationKey,
                    std::string_view scaleKey) {
  const glm::vec3 position = vec3Field(node, positionKey, glm::vec3(0.0f));
  const glm::vec3 rotation = vec3Field(node, rotationKey, glm::vec3(0.0f));
  const glm::vec3 scale = sizeField(node, scaleKey, glm::vec3(1.0f));
  // A zero factor would flatten the geometry and leave a matrix without an inverse. Negative
  // factors pass.
  if (scale.x == 0.0f || scale.y == 0.0f || scale.z == 0.0f) node.fail(scaleKey, "must not be 0");
  // Scale acts first, then rotation, then translation, so the position is neither scaled nor
  // turned.
  return glm::translate(glm::mat4(1.0f), position) * glm::mat4_cast(quat::euler(rotation)) *
         glm::scale(glm::mat4(1.0f), scale);
}

// Turns something built along y to point along the chosen axis: -90 degrees about z takes +y to
// +x, and 90 degrees about x takes +y to +z.
glm::mat4 axisTurn(const RecipeNode& node) {
  const std::string axis = node.choice("axis", {"x", "y", "z"}, "y");
  if (axis == "x") return glm::mat4_cast(quat::angleAxis(-90.0f, {0, 0, 1}));
  if (axis == "z") return glm::mat4_cast(quat::angleAxis(90.0f, {1, 0, 0}));
  return glm::mat4(1.0f);
}

}  // namespace ink::tools
