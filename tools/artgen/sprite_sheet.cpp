/*
 * Reads the named sprites of a recipe, checks them against the image size and writes them out as
 * JSON. parseSprites goes through the list once, with parseSprite checking each entry alone and a
 * set of names catching clashes between entries. sheetJson assembles the text by hand, one sprite
 * per line in recipe order, so equal sprites give equal bytes.
 */
#include "tools/artgen/sprite_sheet.hpp"

#include <cstdio>
#include <set>

#include <nlohmann/json.hpp>

#include "tools/artgen/art_parser_helpers.hpp"

namespace ink::tools {

namespace {

SheetSprite parseSprite(const RecipeNode& node, int width, int height) {
  node.onlyKeys({"name", "rect", "pivot", "border", "comment"});
  SheetSprite sprite;
  sprite.name = node.text("name");
  if (sprite.name.empty()) node.fail("name", "must not be empty");
  if (!node.has("rect")) node.fail("rect", "missing (required)");
  // The empty fallback is not used, since a missing rectangle was reported just above.
  sprite.rect = rectField(node, "rect", {});
  const Rect& r = sprite.rect;
  // Touching the border is allowed: in a 256-pixel-wide image x = 200 with w = 56 fits, while w =
  // 57 does not.
  if (r.w <= 0 || r.h <= 0 || r.x < 0 || r.y < 0 || r.x + r.w > width || r.y + r.h > height)
    node.fail("rect", "must be a non-empty rectangle inside the " + std::to_string(width) + "x" +
                          std::to_string(height) + " image");
  if (node.has("pivot")) {
    const RecipeNode pivot = node.at("pivot");
    if (pivot.size() != 2) pivot.fail("expected [x, y] fractions of the rectangle");
    // The pivot is not limited to 0 to 1, so it may lie outside the rectangle.
    sprite.pivotX = pivot.at(0).number();
    sprite.pivotY = pivot.at(1).number();
  }
  if (node.has("border")) {
    const RecipeNode border = node.at("border");
    if (border.size() != 4) border.fail("expected [left, bottom, right, top] in pixels");
    for (size_t i = 0; i < 4; ++i) sprite.border[i] = border.at(i).number();
  }
  return sprite;
}

// Whole pixels print as integers, others with enough digits to read back the same.
std::string number(double v) {
  char text[32];
  std::snprintf(text, sizeof text, "%.6g", v);
  return text;
}

std::string list(std::initializer_list<double> values) {
  std::string out = "[";
  // Past the opening bracket the string is longer than 1, which tells that a comma is due before
  // the next value.
  for (double v : values) out += (out.size() > 1 ? ", " : "") + number(v);
  return out + "]";
}

}  // namespace

// No "sprites" key gives an empty result, and main then writes no sheet.
std::vector<SheetSprite> parseSprites(const RecipeNode& root, int width, int height) {
  std::vector<SheetSprite> sprites;
  if (!root.has("sprites")) return sprites;
  const RecipeNode list = root.at("sprites");
  std::set<std::string> names;
  for (size_t i = 0; i < list.size(); ++i) {
    sprites.push_back(parseSprite(list.at(i), width, height));
    // insert reports false in second when the name was already there.
    if (!names.insert(sprites.back().name).second)
      list.at(i).fail("name", inQuotes(sprites.back().name) + " names another sprite of the sheet too");
  }
  return sprites;
}

std::string sheetJson(const std::vector<SheetSprite>& sprites) {
  std::string out = "{\"sprites\": [\n";
  for (size_t i = 0; i < sprites.size(); ++i) {
    const SheetSprite& s = sprites[i];
    // The name goes through the JSON library for quoting and escaping, as it may hold any text;
    // the numbers need neither.
    out += "  {\"name\": " + nlohmann::json(s.name).dump() + ", \"rect\": " + list({s.rect.x, s.rect.y, s.rect.w, s.rect.h}) +
           ", \"pivot\": " + list({s.pivotX, s.pivotY});
    // A border is left out only when all four sides are zero; one non-zero side writes all four.
    if (s.border[0] || s.border[1] || s.border[2] || s.border[3])
      out += ", \"border\": " + list({s.border[0], s.border[1], s.border[2], s.border[3]});
    // JSON allows no comma after the last element, so the final sprite closes without one.
    out += i + 1 < sprites.size() ? "},\n" : "}\n";
  }
  return out + "]}\n";
}

}  // namespace ink::tools
