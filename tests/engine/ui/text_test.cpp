/*
 * Checks text from markup to glyph quads. The RichText tests run the parser alone, which turns a
 * string into characters with size, style and colour. The others put a Text component on a canvas
 * and measure its lines, widths and glyphs, calling forceMeshUpdate after a change to lay the text
 * out without waiting for a frame. Widths depend on the font, so most are compared with each other
 * or with the rect and not with fixed numbers.
 */
#include <gmock/gmock.h>

#include <fstream>
#include <sstream>

#include "engine/resources/resources.hpp"

#include "engine/ui/rich_text.hpp"
#include "engine/ui/text.hpp"
#include "tests/engine/ui/ui_fixture.hpp"

namespace ink::test {
namespace {

using TextTest = UiTest;

// Yields one char per codepoint, with '?' for anything beyond ASCII, so positions in the string
// match indices in the vector.
std::string plain(const std::vector<ui::StyledChar>& chars) {
  std::string s;
  for (const auto& c : chars) s += static_cast<char>(c.codepoint < 128 ? c.codepoint : '?');
  return s;
}

TEST(RichText, SizeTagsInPointsAndPercentOfTheBaseSize) {
  ui::RichTextParser parser;
  std::vector<ui::StyledChar> out;
  parser.parse("a<size=30>b<size=50%>c</size>d</size>e", true, 20.0f, glm::vec4(1), out);
  EXPECT_EQ(plain(out), "abcde");
  // 50% counts from the base size of 20, giving 10, and not from the enclosing 30, which would
  // give 15. Each closing tag returns to the size before it.
  const float sizes[] = {20, 30, 10, 30, 20};
  for (size_t i = 0; i < 5; ++i) EXPECT_FLOAT_EQ(out[i].size, sizes[i]) << i;
}

TEST(RichText, StylesAndColoursNest) {
  ui::RichTextParser parser;
  std::vector<ui::StyledChar> out;
  parser.parse("<b>x<i>y</i></b><color=#FF000080>z</color>w", true, 10.0f, glm::vec4(1), out);
  ASSERT_EQ(plain(out), "xyzw");
  EXPECT_TRUE(out[0].bold && !out[0].italic);
  EXPECT_TRUE(out[1].bold && out[1].italic);
  EXPECT_FALSE(out[2].bold);
  // The last two hex digits are alpha: 80 is 128 of 255.
  EXPECT_EQ(out[2].color, glm::vec4(1, 0, 0, 128 / 255.0f));
  EXPECT_EQ(out[3].color, glm::vec4(1));
}

TEST(RichText, MalformedTagsAreShownAsText) {
  struct Case {
    const char* text;
    const char* shown;
  } cases[] = {
      {"a<size=>b", "a<size=>b"},       {"a<size=x%>b", "a<size=x%>b"}, {"<color=#12>c", "<color=#12>c"},
      {"x</b>y", "x</b>y"},             {"</size>", "</size>"},         {"a<b", "a<b"},
      {"<<b>>", "<>"},                  {"1 < 2 > 0", "1 < 2 > 0"},     {"<unknown>t", "<unknown>t"},
      {"<size=-5>n", "<size=-5>n"},
  };
  ui::RichTextParser parser;
  std::vector<ui::StyledChar> out;
  for (const Case& c : cases) {
    // The same vector serves every case, so parse must replace its contents and not append to
    // them.
    parser.parse(c.text, true, 10.0f, glm::vec4(1), out);
    EXPECT_EQ(plain(out), c.shown) << c.text;
  }
  parser.parse("<b>raw</b>", false, 10.0f, glm::vec4(1), out);
  EXPECT_EQ(plain(out), "<b>raw</b>") << "tags are text when rich text is off";
}

TEST(RichText, CarriageReturnsAreNeverDrawnAndUtf8Decodes) {
  ui::RichTextParser parser;
  std::vector<ui::StyledChar> out;
  parser.parse("a\r\nb\rc\xC3\xA9\xE2\x82\xAC\xFF", true, 10.0f, glm::vec4(1), out);
  // Seven characters remain: a, line feed, b, c and three decoded from the last six bytes. Both
  // carriage returns are gone.
  ASSERT_EQ(out.size(), 7u);
  EXPECT_EQ(out[1].codepoint, '\n');
  EXPECT_EQ(out[3].codepoint, 'c');
  EXPECT_EQ(out[4].codepoint, 0xE9u);
  EXPECT_EQ(out[5].codepoint, 0x20ACu);
  // FF cannot occur in UTF-8 and becomes the replacement character instead of being dropped.
  EXPECT_EQ(out[6].codepoint, 0xFFFDu);
}

TEST_F(TextTest, WrapsAtWordsWithinTheWidthAndCountsLines) {
  auto& text = add<ui::Text>("label", *root, {0, 0}, {120, 400});
  text.setFontSize(20);
  text.setText("one two three four five six seven");
  text.forceMeshUpdate();
  EXPECT_GT(text.lineCount(), 2);
  EXPECT_LE(text.renderedWidth(), 120.0f);
  // The preferred width ignores wrapping, so it equals the rendered width once overflow is allowed
  // below.
  EXPECT_GT(text.preferredWidth(), 120.0f) << "unwrapped, the text is wider than the rect";
  text.setHorizontalOverflow(ui::HorizontalWrapMode::Overflow);
  text.forceMeshUpdate();
  EXPECT_EQ(text.lineCount(), 1);
  EXPECT_FLOAT_EQ(text.renderedWidth(), text.preferredWidth());
}

TEST_F(TextTest, LineBreaksCarriageReturnsAndTruncation) {
  auto& text = add<ui::Text>("label", *root, {0, 0}, {400, 400});
  text.setText("a\r\nb\r\nc");
  text.forceMeshUpdate();
  EXPECT_EQ(text.lineCount(), 3);
  // Line breaks produce no glyphs, so just the three letters count.
  EXPECT_EQ(text.layoutResult().glyphs().size(), 3u);
  text.setText("a\rb");
  text.forceMeshUpdate();
  // A lone carriage return neither breaks the line nor draws anything.
  EXPECT_EQ(text.lineCount(), 1);
  EXPECT_EQ(text.layoutResult().glyphs().size(), 2u);

  text.rectTransform().setSizeDelta({400, 40});  // two lines of 14 fit, not three
  text.setText("a\nb\nc");
  text.forceMeshUpdate();
  // The third line is cut by the default vertical mode. With overflow it comes back although the
  // rect is no taller.
  EXPECT_EQ(text.lineCount(), 2);
  text.setVerticalOverflow(ui::VerticalWrapMode::Overflow);
  text.forceMeshUpdate();
  EXPECT_EQ(text.lineCount(), 3);
}

TEST_F(TextTest, SizeTagsScaleTheRenderedWidth) {
  auto& text = add<ui::Text>("label", *root, {0, 0}, {800, 200});
  text.setFontSize(20);
  text.setText("MMMM");
  text.forceMeshUpdate();
  const float base = text.renderedWidth();
  text.setText("<size=40>MMMM</size>");
  text.forceMeshUpdate();
  // 40 is twice the font size of 20. The 8% margin takes up the rounding.
  EXPECT_NEAR(text.renderedWidth(), base * 2, base * 0.08f);  // hinted advances round per size
  text.setText("<size=50%>MMMM</size>");
  text.forceMeshUpdate();
  EXPECT_NEAR(text.renderedWidth(), base * 0.5f, base * 0.08f);
}

TEST_F(TextTest, KerningPullsPairsTogether) {
  auto& text = add<ui::Text>("label", *root, {0, 0}, {800, 100});
  text.setFontSize(40);
  text.setText("AV");
  text.forceMeshUpdate();
  const float pair = text.renderedWidth();
  text.setText("A");
  // The preferred width is read without a mesh update, so it must follow the new text by itself.
  const float a = text.preferredWidth();
  text.setText("V");
  const float v = text.preferredWidth();
  // Set alone, the letters have no neighbour to kern with, so the pair has to be narrower than
  // their sum.
  EXPECT_LT(pair, a + v);
}

TEST_F(TextTest, AlignmentAndBestFit) {
  auto& text = add<ui::Text>("label", *root, {0, 0}, {200, 50});
  text.setText("Hi");
  text.setAlignment(ui::TextAnchor::MiddleRight);
  text.forceMeshUpdate();
  const auto& glyphs = text.layoutResult().glyphs();
  ASSERT_FALSE(glyphs.empty());
  // Glyph positions count from the pivot in the middle of the 200 wide rect, so its right edge is
  // at 100. The margin allows for the space a glyph keeps at its side.
  EXPECT_NEAR(glyphs.back().max.x, 100.0f, 2.0f) << "right edge of the rect";

  text.setText("A much longer line than fits at forty");
  // With wrapping off, shrinking the font is the one way left to fit the width.
  text.setHorizontalOverflow(ui::HorizontalWrapMode::Overflow);
  // Best fit looks for a size from 6 to 40, whatever font size was set.
  text.setBestFit(true, 6, 40);
  text.forceMeshUpdate();
  EXPECT_LT(text.layoutResult().usedFontSize(), 14.0f);
  EXPECT_LE(text.renderedWidth(), 200.0f);
  EXPECT_EQ(text.lineCount(), 1);
}

TEST_F(TextTest, GlyphQuadsUseTheFontAtlas) {
  auto& text = add<ui::Text>("label", *root, {0, 0}, {200, 50});
  text.setText("<i>ok</i>");
  ui().update();
  const auto& quads = ui().drawList().quads;
  // The tags leave two letters, one quad each.
  ASSERT_EQ(quads.size(), 2u);
  EXPECT_EQ(quads[0].texture, text.font()->atlas().get());
  EXPECT_TRUE(quads[0].alphaTexture);
  // Vertex 0 is at the bottom left and vertex 1 at the top left. Upright, they would share the
  // same x.
  EXPECT_GT(quads[0].v[1].position.x, quads[0].v[0].position.x) << "italic slants the top";
}

TEST_F(TextTest, FontsLoadAsResources) {
  // Uses a font installed on the system, so the test stops at the next line on a machine without
  // it.
  std::ifstream in("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf", std::ios::binary);
  ASSERT_TRUE(in) << "fonts-dejavu-core is installed";
  std::stringstream bytes;
  bytes << in.rdbuf();
  writeContent("Fonts/Title.ttf", bytes.str());
  writeContent("Fonts/Broken.ttf", "not a font");
  auto font = engine->resources().load<ui::Font>("Fonts/Title");
  ASSERT_NE(font, nullptr);
  // A failed load must not pass as a success by handing out the default font.
  EXPECT_NE(font, ui::Font::defaultFont());
  EXPECT_EQ(engine->resources().load<ui::Font>("Fonts/Broken"), nullptr);
  EXPECT_TRUE(log.contains("Fonts/Broken")) << "a broken font is reported, not fatal";
  auto& text = add<ui::Text>("label", *root, {0, 0}, {400, 50});
  text.setFont(font);
  text.setText("Title");
  text.forceMeshUpdate();
  // One glyph for each letter of "Title", now laid out with the loaded font.
  EXPECT_EQ(text.layoutResult().glyphs().size(), 5u);
}

}  // namespace
}  // namespace ink::test
