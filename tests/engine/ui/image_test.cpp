/*
 * Checks how images turn a sprite, a fill, borders and group alpha into the quads of the draw
 * list. Each test changes an image's settings, runs an update or a frame and then reads the quads,
 * since the list is rebuilt there and not in the setters. In a quad, v[0] and v[2] are opposite
 * corners, so their difference is its size.
 */
#include <gmock/gmock.h>

#include "engine/resources/resources.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "tests/engine/ui/ui_fixture.hpp"

namespace ink::test {
namespace {

using ImageTest = UiTest;

// A 1x1 PNG is enough: the loader reads only the size.
std::string tinyPng(int w, int h) {
  // The length is given because the text holds zero bytes and would otherwise end at the first
  // one. No pixel data follows the header.
  std::string png("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16);
  // PNG stores sizes with the highest byte first: 64 becomes 00 00 00 40.
  for (int v : {w, h})
    for (int shift : {24, 16, 8, 0}) png += static_cast<char>((v >> shift) & 0xff);
  png += std::string("\x08\x06\0\0\0", 5);
  png += std::string(4, '\0');  // CRC, not checked for the size
  return png;
}

TEST_F(ImageTest, SpriteSheetsGiveNamedSpritesAndNativeSize) {
  writeContent("UI/Icons.png", tinyPng(64, 32));
  writeContent("UI/Icons.sheet.json",
               R"({"sprites": [{"name": "Key", "rect": [0, 0, 16, 8]}, {"name": "Door", "rect": [16, 0, 32, 32]}]})");
  auto key = ui::loadSprite("UI/Icons:Key");
  ASSERT_NE(key, nullptr);
  EXPECT_EQ(key->texture->width(), 64);
  // Key is 8 high at the top of a 32 high sheet, so counted from the bottom it starts at 32 - 0 -
  // 8 = 24.
  EXPECT_EQ(key->rect.min, glm::vec2(0, 24)) << "sheet rects count from the top";
  // 16 of 64 across gives 0.25, and the top edge at 32 of 32 gives 1.
  EXPECT_EQ(key->uvMax(), glm::vec2(0.25f, 1.0f));
  auto& image = add<ui::Image>("img", *root);
  image.setSprite(ui::loadSprite("UI/Icons:Door"));
  image.setNativeSize();
  EXPECT_EQ(image.rectTransform().rect().size, glm::vec2(32, 32));
  // A sheet asked for without a sprite name yields its first sprite. An unknown name yields null
  // rather than that default.
  EXPECT_EQ(ui::loadSprite("UI/Icons")->name(), "Key");
  EXPECT_EQ(ui::loadSprite("UI/Icons:Nope"), nullptr);
}

TEST_F(ImageTest, FillsCutTheQuad) {
  auto& image = add<ui::Image>("img", *root, {0, 0}, {100, 100});
  image.setFillMethod(ui::FillMethod::Horizontal);
  image.setFillAmount(0.25f);
  ui().update();
  const auto& q = ui().drawList().quads.at(0);
  // A quarter of 100 is 25. The texture is cut at the same share and not squeezed into the
  // narrower quad.
  EXPECT_FLOAT_EQ(q.v[2].position.x - q.v[0].position.x, 25.0f);
  EXPECT_FLOAT_EQ(q.v[2].uv.x, 0.25f);

  image.setFillMethod(ui::FillMethod::Radial360);
  // 0.6 of a circle is 2.4 quadrants, so two are whole and the third is cut.
  image.setFillAmount(0.6f);
  ui().update();
  EXPECT_EQ(ui().drawList().quads.size(), 3u) << "one piece per quadrant reached";
  // An empty fill emits no quad at all, not one without area.
  image.setFillAmount(0.0f);
  ui().update();
  EXPECT_TRUE(ui().drawList().quads.empty());
}

TEST_F(ImageTest, PreserveAspectFitsTheSpriteInTheRect) {
  auto texture = std::make_shared<ui::Texture>(200, 100);
  auto& image = add<ui::Image>("img", *root, {0, 0}, {100, 100});
  image.setSprite(ui::Sprite::whole(texture));
  image.setPreserveAspect(true);
  ui().update();
  const auto& q = ui().drawList().quads.at(0);
  // The 2:1 sprite is limited by the rect's width: 100 wide, so 50 high.
  EXPECT_FLOAT_EQ(q.v[2].position.x - q.v[0].position.x, 100.0f);
  EXPECT_FLOAT_EQ(q.v[2].position.y - q.v[0].position.y, 50.0f);
}

TEST_F(ImageTest, SlicedImagesKeepTheirBorders) {
  auto sprite = ui::Sprite::whole(std::make_shared<ui::Texture>(30, 30));
  sprite->border = {10, 10, 10, 10};
  auto& image = add<ui::Image>("img", *root, {0, 0}, {200, 100});
  image.setSprite(sprite);
  image.setSliced(true);
  ui().update();
  // A reference into the draw list, so after the second update below it shows the new quads.
  const auto& quads = ui().drawList().quads;
  ASSERT_EQ(quads.size(), 9u);
  EXPECT_FLOAT_EQ(quads[0].v[2].position.x - quads[0].v[0].position.x, 10.0f) << "corner keeps its size";
  // Index 4 is the middle of the 3x3 grid: 200 - 10 - 10 = 180 wide, with its texture starting at
  // 10 of 30.
  EXPECT_FLOAT_EQ(quads[4].v[2].position.x - quads[4].v[0].position.x, 180.0f) << "middle stretches";
  EXPECT_FLOAT_EQ(quads[4].v[0].uv.x, 1.0f / 3.0f);
  image.rectTransform().setSizeDelta({10, 10});  // smaller than the borders: they shrink to fit
  ui().update();
  // Borders of 10 + 10 are halved to 5 + 5 in a rect 10 wide. Nothing is left between them, so
  // just the four corners are drawn.
  ASSERT_EQ(quads.size(), 4u);
  EXPECT_FLOAT_EQ(quads[0].v[2].position.x - quads[0].v[0].position.x, 5.0f);
}

TEST_F(ImageTest, CanvasGroupAlphaMultipliesDownTheHierarchy) {
  ui::RectTransform& panel = element("panel", *root);
  auto& outer = panel.gameObject().addComponent<ui::CanvasGroup>();
  ui::RectTransform& inner = element("inner", panel);
  auto& innerGroup = inner.gameObject().addComponent<ui::CanvasGroup>();
  auto& image = inner.gameObject().addComponent<ui::Image>();
  image.setColor({1, 1, 1, 0.8f});
  outer.setAlpha(0.5f);
  innerGroup.setAlpha(0.5f);
  ui().update();
  // 0.8 * 0.5 * 0.5 = 0.2. Ignoring the parent groups drops the outer factor and leaves 0.4.
  EXPECT_FLOAT_EQ(ui().drawList().quads.at(0).color.a, 0.2f);
  innerGroup.setIgnoreParentGroups(true);
  ui().update();
  EXPECT_FLOAT_EQ(ui().drawList().quads.at(0).color.a, 0.4f);
  inner.gameObject().setActive(false);
  ui().update();
  EXPECT_TRUE(ui().drawList().quads.empty());
}

TEST_F(ImageTest, UnchangedFramesKeepTheDrawList) {
  auto& image = add<ui::Image>("img", *root);
  ui().update();
  // Read after the first update, which builds the list. From then on the revision may move just
  // when something visible changes.
  const uint64_t revision = ui().drawList().revision;
  frames(2);
  EXPECT_EQ(ui().drawList().revision, revision);
  image.setColor({1, 0, 0, 1});
  frames(1);
  EXPECT_NE(ui().drawList().revision, revision);
  EXPECT_EQ(ui().drawList().quads.at(0).color, glm::vec4(1, 0, 0, 1));
}

}  // namespace
}  // namespace ink::test
