// The sprites a recipe cuts its picture into: read as the engine reads sheets, and bad lists named by field.
#include "tools/artgen/sprite_sheet.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/ui/sprite.hpp"
#include "tools/artgen/art_recipe.hpp"

namespace ink::tools {
namespace {

using ::testing::HasSubstr;

// Wraps a sprite list in a 256x128 recipe with no layers, so error texts come from the list and
// rectangles are judged against that size.
ArtRecipe parse(const std::string& sprites) {
  return parseArtRecipe(RecipeDocument::parse(
      R"({"output": "UI/Sheet", "width": 256, "height": 128, "layers": [], "sprites": )" + sprites + "}", "art/sheet.json"));
}

// Only RecipeError is turned into text; a list that parses gives a marker that matches no expected
// message.
std::string errorOf(const std::string& sprites) {
  try {
    parse(sprites);
  } catch (const RecipeError& e) {
    return e.what();
  }
  return "(no error)";
}

TEST(SpriteSheet, TheWrittenSheetReadsBackAsTheEngineLoadsItInThePicturesPixels) {
  const ArtRecipe recipe = parse(R"([{"name": "collectable_gear", "rect": [0, 0, 128, 128]},
                                     {"name": "collectable_book", "rect": [128, 32, 100.5, 96], "pivot": [0.5, 0],
                                      "border": [4, 4, 4, 4]}])");
  auto texture = std::make_shared<ui::Texture>(256, 128);
  // Goes through the engine's own reader, so writer and reader must agree on the format, not just
  // on a text copied into the test.
  const auto sprites = ui::readSpriteSheet(sheetJson(recipe.sprites), texture);
  ASSERT_EQ(sprites.size(), 2u);
  EXPECT_EQ(sprites[0]->name(), "collectable_gear");
  EXPECT_EQ(sprites[1]->name(), "collectable_book");
  EXPECT_FLOAT_EQ(sprites[1]->rect.width(), 100.5f);
  // The rectangle starts 32 rows down and is 96 high, so it ends at 32 + 96 = 128, the picture's
  // full height; the engine's sprite measures y from the bottom, giving 0.
  EXPECT_FLOAT_EQ(sprites[1]->rect.min.y, 0.0f) << "a rectangle at the picture's bottom, counted from its top";
  EXPECT_EQ(sprites[1]->pivot, glm::vec2(0.5f, 0.0f));
  EXPECT_EQ(sprites[1]->border, glm::vec4(4.0f));
  // Parsing the same list again must give the same text, so writing is repeatable.
  EXPECT_EQ(sheetJson(recipe.sprites), sheetJson(parse(R"([{"name": "collectable_gear", "rect": [0, 0, 128, 128]},
      {"name": "collectable_book", "rect": [128, 32, 100.5, 96], "pivot": [0.5, 0], "border": [4, 4, 4, 4]}])").sprites));
  EXPECT_TRUE(parseArtRecipe(RecipeDocument::parse(R"({"output": "UI/X", "layers": []})", "a.json")).sprites.empty());
}

TEST(SpriteSheet, BadSpritesNameTheirField) {
  // The 200 + 100 case ends at 300, past the width of 256; the duplicate name is reported on the
  // second sprite, index 1.
  struct Case { const char* sprites; const char* message; } cases[] = {
      {R"([{"rect": [0, 0, 8, 8]}])", "field 'sprites/0/name': missing"},
      {R"([{"name": "a"}])", "field 'sprites/0/rect': missing"},
      {R"([{"name": "a", "rect": [200, 0, 100, 8]}])", "field 'sprites/0/rect': must be a non-empty rectangle inside the 256x128 image"},
      {R"([{"name": "a", "rect": [0, 0, 0, 8]}])", "must be a non-empty rectangle"},
      {R"([{"name": "a", "rect": [0, 0, 8, 8]}, {"name": "a", "rect": [8, 0, 8, 8]}])", "field 'sprites/1/name': \"a\" names another sprite"},
      {R"([{"name": "a", "rect": [0, 0, 8, 8], "pivot": [0.5]}])", "field 'sprites/0/pivot'"},
      {R"([{"name": "a", "rect": [0, 0, 8, 8], "size": 3}])", "field 'sprites/0/size': unknown field"},
  };
  for (const Case& c : cases) EXPECT_THAT(errorOf(c.sprites), HasSubstr(c.message)) << c.sprites;
}

}  // namespace
}  // namespace ink::tools
