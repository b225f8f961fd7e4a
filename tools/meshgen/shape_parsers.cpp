/*
 * Turns one part of a mesh recipe into triangles. A single table ties each shape name to the
 * fields it takes and to the reader that builds it, and the lookup functions at the end all go
 * through that table. A reader checks its fields, fills in defaults and hands the numbers to a
 * meshlib generator, or for flat shapes emits the triangles itself. Bad values are reported
 * through fail on the recipe node, and the code after such a call relies on it not returning.
 */
#include "tools/meshgen/shape_parsers.hpp"

#include <functional>
#include <map>
#include <stdexcept>

#include <glm/gtc/constants.hpp>

#include "tools/meshgen/recipe_fields.hpp"
#include "tools/meshlib/shapes.hpp"

namespace ink::tools {
namespace {

using meshlib::MeshBuilder;

// Also used for rings and sides. The range is tested on the 64-bit value, so a huge number cannot
// wrap into the allowed range when it is narrowed to int.
int segmentsField(const RecipeNode& part, std::string_view key, int fallback) {
  const int64_t n = part.integer(key, fallback);
  if (n < 3 || n > 256) part.fail(key, "must be between 3 and 256");
  return int(n);
}

// A negative fallback, which is the default, marks the field as required: the number is then read
// without a fallback.
float positive(const RecipeNode& part, std::string_view key, double fallback = -1.0) {
  const double v = fallback < 0.0 ? part.number(key) : part.number(key, fallback);
  if (v <= 0.0) part.fail(key, "must be above 0");
  return float(v);
}

void box(const RecipeNode& p, MeshBuilder& m) {
  const glm::vec3 size = sizeField(p, "size", glm::vec3(1.0f));
  if (size.x <= 0.0f || size.y <= 0.0f || size.z <= 0.0f) p.fail("size", "must be above 0 on every axis");
  // addBox limits the bevel further, to 0.98 of the smallest half size: on a unit box a bevel of
  // 10 ends up as 0.5 * 0.98 = 0.49.
  meshlib::addBox(m, size, float(p.numberIn("bevel", 0, 10, 0)));
}

void cylinder(const RecipeNode& p, MeshBuilder& m) {
  const float radius = positive(p, "radius");
  // top_radius falls back to the bottom radius, which gives straight sides. Unlike radius it may
  // be 0, so the shape can narrow to a point.
  meshlib::addCylinder(m, radius, positive(p, "height"), segmentsField(p, "segments", 16),
                       float(p.numberIn("top_radius", 0, 1e3, radius)), p.flag("caps", true));
}

// A sphere is a half circle in the profile plane, revolved by the lathe.
void sphere(const RecipeNode& p, MeshBuilder& m) {
  const float r = positive(p, "radius");
  const int rings = segmentsField(p, "rings", 8);
  meshlib::LatheSpec spec;
  spec.segments = segmentsField(p, "segments", 16);
  // The profile turns by 180 / rings degrees at each point, at most 60 with the minimum of 3
  // rings, so it stays below this angle.
  spec.creaseDegrees = 90.0f;
  for (int i = 0; i <= rings; ++i) {  // bottom to top, so the surface faces out
    // The angle runs from -90 to +90 degrees in rings + 1 points: with 8 rings, i = 0 is the
    // bottom pole, i = 4 the equator at (r, 0) and i = 8 the top pole.
    const float a = glm::pi<float>() * (float(i) / float(rings) - 0.5f);
    spec.profile.push_back({r * std::cos(a), r * std::sin(a)});
  }
  // The cosine of a rounded quarter turn is not exactly 0, so both poles are put on the axis by
  // hand; otherwise each would be a tiny ring instead of a point.
  spec.profile.front().x = spec.profile.back().x = 0.0f;
  meshlib::addLathe(m, spec);
}

void torus(const RecipeNode& p, MeshBuilder& m) {
  meshlib::addTorus(m, positive(p, "radius"), positive(p, "tube"), segmentsField(p, "segments", 24),
                    segmentsField(p, "sides", 10));
}

void tube(const RecipeNode& p, MeshBuilder& m) {
  meshlib::TubeSpec spec{points3(p, "path", 2), positive(p, "radius"), segmentsField(p, "sides", 10),
                         float(p.numberIn("bend", 0, 100, 0)), int(p.integer("bend_segments", 6)), p.flag("caps", true)};
  // Checked here and not by segmentsField because a bend may have as few as one segment.
  if (spec.bendSegments < 1 || spec.bendSegments > 64) p.fail("bend_segments", "must be between 1 and 64");
  meshlib::addTube(m, spec);
}

void lathe(const RecipeNode& p, MeshBuilder& m) {
  meshlib::LatheSpec spec;
  spec.profile = points2(p, "profile", 2);
  spec.segments = segmentsField(p, "segments", 16);
  spec.closed = p.flag("closed", false);
  spec.creaseDegrees = float(p.numberIn("crease", 0, 180, 40));
  spec.sweepDegrees = float(p.numberIn("sweep", 1, 360, 360));
  meshlib::addLathe(m, spec);
}

void sweep(const RecipeNode& p, MeshBuilder& m) {
  meshlib::SweepSpec spec;
  spec.profile = points2(p, "profile", 2);
  spec.path = points3(p, "path", 2);
  spec.closedProfile = p.flag("closed_profile", false);
  spec.closedPath = p.flag("closed_path", false);
  spec.creaseDegrees = float(p.numberIn("crease", 0, 180, 40));
  spec.caps = p.flag("caps", true);
  meshlib::addSweep(m, spec);
}

void prism(const RecipeNode& p, MeshBuilder& m) {
  // The first contour is the outer outline and those after it are holes. A hole may take the same
  // forms as the outline.
  std::vector<std::vector<glm::vec2>> contours{outlineOf(p.at("outline"))};
  if (p.has("holes"))
    for (size_t i = 0; i < p.at("holes").size(); ++i) contours.push_back(outlineOf(p.at("holes").at(i)));
  // Contours that addPrism rejects become a recipe error on "outline", even when a hole is the
  // cause, so the message leads back to the part.
  try {
    meshlib::addPrism(m, contours, float(p.numberIn("depth", 0, 100, 0.02)));
  } catch (const std::invalid_argument& e) {
    p.fail("outline", e.what());
  }
}

// A flat rectangle facing +Z whose UVs run 0..1 across it: pictures, posters, labels.
void panel(const RecipeNode& p, MeshBuilder& m) {
  const glm::vec2 size = vec2Of(p.at("size"));
  if (size.x <= 0.0f || size.y <= 0.0f) p.fail("size", "must be above 0");
  const glm::vec2 h = size * 0.5f;
  const glm::vec3 n(0, 0, 1);
  // The part of the picture shown: left, top, right, bottom as fractions of the image from its top left.
  glm::vec4 r(0, 0, 1, 1);
  if (p.has("uv_rect")) {
    const RecipeNode q = p.at("uv_rect");
    if (!q.isArray() || q.size() != 4) q.fail("expected [left, top, right, bottom] in 0..1");
    for (int i = 0; i < 4; ++i) r[i] = float(q.at(size_t(i)).number());
  }
  // Seen from +Z, +X is on the left: u runs from +x to -x so the picture reads unmirrored. The renderer puts an
  // image's top row at v = 1.
  const float top = 1.0f - r.y, bottom = 1.0f - r.w;
  // With uv_rect [0, 0, 0.5, 0.25], top is 1 and bottom is 0.75; the corners at +x get u = 0 and
  // those at -x get u = 0.5.
  const uint32_t a = m.vertex({{h.x, -h.y, 0}, n, {r.x, bottom}}), b = m.vertex({{-h.x, -h.y, 0}, n, {r.z, bottom}});
  const uint32_t c = m.vertex({{-h.x, h.y, 0}, n, {r.z, top}}), d = m.vertex({{h.x, h.y, 0}, n, {r.x, top}});
  // Both triangles are ordered so that their cross product points along +Z, in agreement with n.
  m.triangle(a, c, b);
  m.triangle(a, d, c);
}

// A flat rectangle facing +Y split into cells, so vertex colours (baked darkening) can vary across it: floors,
// ceilings, and walls turned upright.
void grid(const RecipeNode& p, MeshBuilder& m) {
  const glm::vec2 size = vec2Of(p.at("size"));
  if (size.x <= 0.0f || size.y <= 0.0f) p.fail("size", "must be above 0");
  glm::ivec2 cells(1);
  if (p.has("cells")) {
    const glm::vec2 c = vec2Of(p.at("cells"));
    // The conversion drops fractions before the range check, so 2.9 cells become 2, and 0.5
    // becomes 0 and is refused.
    cells = glm::ivec2(c);
    if (cells.x < 1 || cells.y < 1 || cells.x > 512 || cells.y > 512) p.fail("cells", "must be from 1 to 512 each way");
  }
  const glm::vec2 h = size * 0.5f, step = size / glm::vec2(cells);
  for (int j = 0; j < cells.y; ++j)
    for (int i = 0; i < cells.x; ++i) {
      // A 4 by 2 grid with cells [2, 1] has steps of 2, so its first cell spans x from -2 to 0 and
      // z from -1 to 1.
      const float x0 = -h.x + step.x * float(i), z0 = -h.y + step.y * float(j);
      // Each cell gets four vertices of its own. The corners as listed wind towards -Y, and the
      // outward direction passed last makes face() reverse them.
      m.quad({x0, 0, z0}, {x0 + step.x, 0, z0}, {x0 + step.x, 0, z0 + step.y}, {x0, 0, z0 + step.y}, {0, 1, 0});
    }
}

// The field list is only reported through shapeFields; building does not consult it, so a field
// added to a reader must be added to its list as well.
struct Shape {
  std::vector<std::string_view> fields;
  std::function<void(const RecipeNode&, MeshBuilder&)> build;
};

// Built on first use and kept for the whole run. The string views point at literals, so they stay
// valid as long as the table does.
const std::map<std::string_view, Shape>& shapes() {
  static const std::map<std::string_view, Shape> table{
      {"box", {{"size", "bevel"}, box}},
      {"cylinder", {{"radius", "height", "segments", "top_radius", "caps", "axis"}, cylinder}},
      {"sphere", {{"radius", "segments", "rings", "axis"}, sphere}},
      {"torus", {{"radius", "tube", "segments", "sides", "axis"}, torus}},
      {"tube", {{"path", "radius", "sides", "bend", "bend_segments", "caps"}, tube}},
      {"lathe", {{"profile", "segments", "closed", "crease", "sweep", "axis"}, lathe}},
      {"sweep", {{"profile", "path", "closed_profile", "closed_path", "crease", "caps"}, sweep}},
      {"prism", {{"outline", "holes", "depth"}, prism}},
      {"panel", {{"size", "uv_rect"}, panel}},
      {"grid", {{"size", "cells"}, grid}},
  };
  return table;
}

}  // namespace

// The names come in the map's alphabetical order, from box to tube, not in the order of the
// table's rows.
const std::vector<std::string_view>& shapeNames() {
  static const std::vector<std::string_view> names = [] {
    std::vector<std::string_view> out;
    for (const auto& [name, shape] : shapes()) out.push_back(name);
    return out;
  }();
  return names;
}

// An unknown name makes at() throw std::out_of_range, here and in buildShape, so callers check it
// against shapeNames first.
std::vector<std::string_view> shapeFields(std::string_view shape) { return shapes().at(shape).fields; }

MeshBuilder buildShape(const RecipeNode& part, std::string_view shape) {
  MeshBuilder m;
  shapes().at(shape).build(part, m);
  // The turn comes last, so readers of round shapes can build around Y and ignore the axis;
  // normals are turned along with the positions.
  if (part.has("axis")) m.transform(axisTurn(part));
  return m;
}

}  // namespace ink::tools
