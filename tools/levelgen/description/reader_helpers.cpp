/*
 * Converts single values of a description into typed ones and refuses those of the wrong shape.
 * The larger helpers build on the smaller: a placement uses the vector and rotation readers, an
 * origin uses the id check. Helpers that take a parent and a key handle an absent key themselves,
 * mostly by a fallback, while those that take the node itself expect it to be there. Failures are
 * reported on the node or key at fault, so the message can point to its place.
 */
#include "tools/levelgen/description/reader_helpers.hpp"

#include <cctype>

namespace levelgen::read {

using ink::tools::inQuotes;

glm::vec3 vec3(const RecipeNode& node) {
  if (!node.isArray() || node.size() != 3) node.fail("expected [x, y, z]");
  return {float(node.at(size_t(0)).number()), float(node.at(size_t(1)).number()), float(node.at(size_t(2)).number())};
}

glm::vec3 vec3(const RecipeNode& parent, std::string_view key, glm::vec3 fallback) {
  return parent.has(key) ? vec3(parent.at(key)) : fallback;
}

Range range(const RecipeNode& node) {
  if (!node.isArray() || node.size() != 2) node.fail("expected [min, max]");
  Range r{float(node.at(size_t(0)).number()), float(node.at(size_t(1)).number())};
  // Equal ends fail too, so a Range read here has a size above 0. The comparison runs after the
  // conversion to float: two numbers too close for a float to separate count as equal.
  if (!(r.min < r.max)) node.fail("the first number must be below the second");
  return r;
}

namespace {
// Gives 0 to 15, or -1 for a character that is no hexadecimal digit. The cast matters because
// tolower is undefined for negative char values.
int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  c = char(std::tolower(static_cast<unsigned char>(c)));
  return c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
}
}  // namespace

glm::vec4 colour(const RecipeNode& node) {
  if (node.isString()) {
    const std::string s = node.text();
    if ((s.size() != 7 && s.size() != 9) || s[0] != '#') node.fail("expected \"#rrggbb\" or \"#rrggbbaa\"");
    // Starts at 1 throughout so that alpha is opaque when only three channels are given; the array
    // form below does the same.
    glm::vec4 c(1.0f);
    // i walks over the digit pairs and k over the channels. "#ff8000" gives 255, 128 and 0, so
    // about (1, 0.502, 0) with alpha 1. The lengths 7 and 9 let through above guarantee that s[i +
    // 1] exists.
    for (size_t i = 1, k = 0; i < s.size(); i += 2, ++k) {
      const int hi = hexDigit(s[i]), lo = hexDigit(s[i + 1]);
      if (hi < 0 || lo < 0) node.fail(inQuotes(s) + " is not a hexadecimal colour");
      c[int(k)] = float(hi * 16 + lo) / 255.0f;
    }
    return c;
  }
  if (!node.isArray() || node.size() < 3 || node.size() > 4) node.fail("expected [r, g, b(, a)] or \"#rrggbb\"");
  glm::vec4 c(1.0f);
  // Array channels are taken as written, neither divided by 255 nor limited to 0 to 1.
  for (size_t i = 0; i < node.size(); ++i) c[int(i)] = float(node.at(i).number());
  return c;
}

glm::vec3 rotation(const RecipeNode& parent, std::string_view key) {
  if (!parent.has(key)) return glm::vec3(0);
  RecipeNode node = parent.at(key);
  // A single number turns the object about the vertical axis: 90 becomes (0, 90, 0).
  if (node.isNumber()) return {0.0f, float(node.number()), 0.0f};
  return vec3(node);
}

// An object stands at a point or hangs on a wall. On a wall, at stays zero and the position is
// held in the mount; with neither key the point is the origin. Rotation and scale are read the
// same way in both cases.
Placement placement(const RecipeNode& node) {
  Placement p;
  if (node.has("wall")) {
    if (node.has("at")) node.fail("at", "an object stands either at a point or on a wall");
    RecipeNode w = node.at("wall");
    w.onlyKeys({"room", "side", "along", "height", "out", "comment"});
    WallMount m;
    m.room = w.text("room");
    const std::string side = w.choice("side", {"north", "south", "east", "west"}, "north");
    m.side = side == "south" ? Side::South : side == "east" ? Side::East : side == "west" ? Side::West : Side::North;
    m.along = float(w.number("along"));
    m.height = float(w.number("height"));
    // A negative value moves the object back towards the wall, by at most 1 m.
    m.out = float(w.numberIn("out", -1, 5, 0));
    m.pointer = w.pointer();
    p.wall = m;
  }
  p.at = vec3(node, "at", glm::vec3(0));
  p.rotation = rotation(node, "rotation");
  if (node.has("scale")) {
    RecipeNode s = node.at("scale");
    // One number scales all axes alike, so 2 becomes (2, 2, 2); either form then goes through the
    // check on each axis.
    p.scale = s.isNumber() ? glm::vec3(float(s.number())) : vec3(s);
    for (int i = 0; i < 3; ++i)
      if (!(p.scale[i] > 0)) s.fail("scale must be above 0 (mirrored objects shade and collide wrongly)");
  }
  return p;
}

FieldOverrides overrides(const RecipeNode& parent, std::string_view key) {
  FieldOverrides out;
  if (!parent.has(key)) return out;
  RecipeNode node = parent.at(key);
  node.requireObject();
  out.pointer = node.pointer();
  for (const auto& name : node.keys()) {
    RecipeNode fields = node.at(name);
    fields.requireObject();
    // The part after the last '/' is the component type and must not be empty, nor may the path
    // begin with '/'. "Lid/Renderer" passes, "Lid/" and "/Renderer" fail.
    if (name.empty() || name.back() == '/' || name.front() == '/') node.fail(name, "expected \"[Child/Path/]Type\"");
    out.entries.emplace_back(name, fields.json());
  }
  return out;
}

// Leaving out '@', '#' and '/' keeps references such as "@id#Child/Path" unambiguous, because an
// id cannot contain their separators.
std::string id(const RecipeNode& node) {
  const std::string s = node.text("id");
  if (s.empty()) node.fail("id", "must not be empty");
  for (char c : s)
    if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '-')
      node.fail("id", inQuotes(s) + ": ids hold letters, digits, '_' and '-' only");
  return s;
}

Origin origin(const RecipeNode& node) { return Origin{id(node), node.pointer()}; }

// The fallback is returned unchecked, which lets callers pass "" and recognise an absent key by
// the empty result. A path that is written out is never empty when it gets through.
std::string resourcePath(const RecipeNode& parent, std::string_view key, std::string_view fallback) {
  if (!parent.has(key)) return std::string(fallback);
  const std::string s = parent.text(key);
  if (s.empty() || s.front() == '/' || s.find('\\') != std::string::npos || s.find("..") != std::string::npos)
    parent.fail(key, inQuotes(s) + " is not a resource path (relative, '/' between folders)");
  const auto slash = s.rfind('/');
  // The search for a dot starts at the last slash, so dots in folder names are allowed:
  // "Props.old/Crate" passes, "Props/Crate.prefab" fails. Without a slash the whole string is
  // searched.
  if (s.find('.', slash == std::string::npos ? 0 : slash) != std::string::npos)
    parent.fail(key, inQuotes(s) + ": resource paths have no extension");
  return s;
}

Surface surface(const RecipeNode& parent, std::string_view key, Surface fallback) {
  // The choice works on words, so the fallback is turned into its word first and mapped back below
  // with the rest.
  const char* name = surfaceName(fallback);
  const std::string s = parent.choice(key, {"wood", "ink", "deepInk", "stairs"}, name);
  if (s == "ink") return Surface::Ink;
  if (s == "deepInk") return Surface::DeepInk;
  if (s == "stairs") return Surface::Stairs;
  return Surface::Wood;
}

}  // namespace levelgen::read
