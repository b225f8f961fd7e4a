/*
 * Checks the path from recipe JSON to picture: text is parsed to a document, then to a recipe,
 * then painted on a canvas and encoded as PNG. Several tests look at the end of that path,
 * decoding the PNG with stb_image to compare bytes, while the image and blur tests stop at the
 * canvas to read float colours. Faulty recipes go the same way and are judged by the text of the
 * RecipeError they throw. Limits are loose where soft edges or random layers rule out exact pixel
 * values.
 */
#include "tools/artgen/art_recipe.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include <stb_image.h>

#include "tools/artgen/png_writer.hpp"

namespace ink::tools {
namespace {

using ::testing::HasSubstr;

std::string render(const std::string& json, bool* alpha = nullptr) {
  const RecipeDocument doc = RecipeDocument::parse(json, "art/test.json");
  const ArtRecipe r = parseArtRecipe(doc);
  if (alpha) *alpha = r.transparent;
  return encodePng(renderArt(r), r.transparent);
}

// Runs the whole render, so an error raised while parsing or while painting is caught alike. Other
// exception types pass through and fail the test, and the fallback text matches none of the
// expected messages.
std::string errorOf(const std::string& json) {
  try {
    render(json);
  } catch (const RecipeError& e) {
    return e.what();
  }
  return "(no error)";
}

// Only the seed varies between calls, so a difference between two renders can come only from it.
std::string inky(int seed) {
  return R"({"output": "UI/T", "width": 160, "height": 90, "seed": )" + std::to_string(seed) + R"(,
    "layers": [{"type": "gradient", "from": "#203040", "to": [0.1, 0.0, 0.2]},
               {"type": "blots", "count": 4, "drips": {"chance": 1}},
               {"type": "drips", "count": 5, "length": [5, 30]},
               {"type": "text", "text": "Ink", "size": 40, "x": 80, "y": 60, "align": "center", "drips": {"count": 3}},
               {"type": "vignette"}, {"type": "grain", "amount": 0.05}]})";
}

struct Decoded {
  int w = 0, h = 0, comp = 0;
  std::vector<unsigned char> pixels;
};

// The final 0 asks stb_image for the file's own channel count, so comp tells RGB (3) from RGBA
// (4). Data that cannot be decoded leaves pixels empty.
Decoded decode(const std::string& png) {
  Decoded d;
  unsigned char* data = stbi_load_from_memory(reinterpret_cast<const unsigned char*>(png.data()),
                                              static_cast<int>(png.size()), &d.w, &d.h, &d.comp, 0);
  if (data) {
    d.pixels.assign(data, data + static_cast<size_t>(d.w) * d.h * d.comp);
    stbi_image_free(data);
  }
  return d;
}

TEST(ArtRecipe, TheSameSeedPaintsTheSameBytesAndAnotherSeedDoesNot) {
  EXPECT_EQ(render(inky(3)), render(inky(3)));
  // Guards the check above: a renderer that ignored the seed would pass it.
  EXPECT_NE(render(inky(3)), render(inky(4)));
}

TEST(ArtRecipe, PngHasTheRecipesSizeAndAlphaOnlyWhenTransparent) {
  const Decoded opaque = decode(render(inky(1)));
  EXPECT_EQ(opaque.w, 160);
  EXPECT_EQ(opaque.h, 90);
  EXPECT_EQ(opaque.comp, 3);
  const Decoded panel = decode(render(R"({"output": "UI/P", "width": 64, "height": 32, "transparent": true,
    "layers": [{"type": "rect", "x": 8, "y": 8, "w": 48, "h": 16, "radius": 6, "color": "#ffffff80"}]})"));
  ASSERT_EQ(panel.comp, 4);
  EXPECT_EQ(panel.pixels[3], 0);                        // corner: transparent
  // Pixel (32, 16) is the image's centre: 16 rows of 64 plus 32, four bytes each, plus 3 for
  // alpha. The colour's last two digits, 80 hex, are 128.
  EXPECT_EQ(panel.pixels[(16 * 64 + 32) * 4 + 3], 128);  // inside the panel: its alpha
}

TEST(ArtRecipe, CentredTextSitsAroundItsAnchor) {
  const Decoded d = decode(render(R"({"output": "UI/T", "width": 200, "height": 60, "background": "#000000",
    "layers": [{"type": "text", "text": "MMMM", "size": 30, "x": 100, "y": 40, "align": "center"}]})"));
  // The box starts inside out, so the first bright pixel sets all four sides; with no bright pixel
  // right stays at -1 and the assertion below stops the test.
  int left = 200, right = -1, top = 60, bottom = -1;
  for (int y = 0; y < d.h; ++y)
    for (int x = 0; x < d.w; ++x)
      if (d.pixels[(y * d.w + x) * 3] > 128) {
        left = std::min(left, x), right = std::max(right, x), top = std::min(top, y), bottom = std::max(bottom, y);
      }
  ASSERT_GE(right, 0);
  EXPECT_NEAR((left + right) / 2.0, 100, 2);
  // The baseline is y = 40, so the last row above it is 39.
  EXPECT_NEAR(bottom, 39, 1);  // capitals rest on the baseline
  EXPECT_NEAR(bottom - top, 22, 3);
}

TEST(ArtRecipe, ErrorsNameTheFileAndTheField) {
  // Left open after the size fields, so that the cases using it add their layers and the closing
  // brace.
  const std::string head = R"({"output": "UI/T", "width": 32, "height": 32, )";
  struct Case { std::string json; const char* message; } cases[] = {
      {R"({"width": 32, "layers": []})", "art/test.json: field 'output': missing (required)"},
      {head + R"("layers": [{"type": "sparkle"}]})", "field 'layers/0/type': unknown layer type \"sparkle\" (expected one of: blots, blur, bricks, circle"},
      {head + R"("layers": [{"type": "rect", "x": 0, "y": 0, "w": 4, "h": 4, "color": "red"}]})", "field 'layers/0/color': expected a colour like"},
      {head + R"("layers": [{"type": "rect", "x": 0, "y": 0, "w": 4, "h": 4, "color": [1, 2, 0]}]})", "field 'layers/0/color/1': colour channels are from 0 to 1"},
      {head + R"("layers": [{"type": "text", "text": "x", "x": 0, "y": 0, "font": "NoSuchFont.ttf"}]})", "field 'layers/0/font': \"NoSuchFont.ttf\" not found"},
      {head + R"("layers": [{"type": "blots", "radius": [9, 3]}]})", "field 'layers/0/radius': min is greater than max"},
      {head + R"("layers": [{"type": "gradient", "stops": [[0.5, "#000000"], [0.2, "#ffffff"]]}]})", "field 'layers/0/stops/1/0': positions must not go backwards"},
      {head + R"("layers": [{"type": "circle", "x": 1, "y": 1, "radius": 2, "colour": "#fff"}]})", "field 'layers/0/colour': unknown field"},
      {R"({"output": "UI/T", "width": 0, "layers": []})", "field 'width': must be from 1 to 4096"},
      {R"({"output": "UI/T.png", "layers": []})", "field 'output': is a resource path: leave out the extension"},
      {head + R"("layers": [{"type": "wallpaper", "motif": "paisley"}]})", "field 'layers/0/motif': unknown value \"paisley\""},
      {head + R"("layers": [{"type": "wood", "planks": 0}]})", "field 'layers/0/planks': must be from 1 to 256"},
      {head + R"("layers": [{"type": "curve", "points": [[0, 0], [1, 1], [2, 2], [3, 3], [4, 4]]}]})", "expected a start point and 3 more per segment"},
      {head + R"("layers": [{"type": "polygon", "points": [[0, 0], [1, 1]]}]})", "field 'layers/0/points': expected at least 3 points"},
      {head + R"("layers": [{"type": "grime", "octaves": 12}]})", "field 'layers/0/octaves': must be from 1 to 8"},
      {head + R"("layers": [{"type": "image", "recipe": "missing.json"}]})", "missing.json: cannot read the file"},
  };
  for (const auto& c : cases) EXPECT_THAT(errorOf(c.json), HasSubstr(c.message)) << c.json;
}

// Mean colour step between two columns (or rows) of an RGB image.
double step(const Decoded& d, int a, int b, bool columns) {
  double sum = 0;
  const int n = columns ? d.h : d.w;
  for (int i = 0; i < n; ++i)
    for (int c = 0; c < 3; ++c) {
      // Pixel indexes, not byte offsets: for columns 127 and 0 of a 128 wide image, row 1 gives
      // 255 and 128; the channel is added after multiplying by 3.
      const int pa = columns ? (i * d.w + a) : (a * d.w + i), pb = columns ? (i * d.w + b) : (b * d.w + i);
      sum += std::abs(int(d.pixels[size_t(pa) * 3 + c]) - int(d.pixels[size_t(pb) * 3 + c]));
    }
  return sum / (n * 3);
}

// Wrapped round, a tile's last column meets its first as smoothly as any two neighbouring columns meet; without
// "tile" the same layers leave a seam.
TEST(ArtRecipe, TiledImagesRepeatWithoutASeam) {
  auto paint = [](bool tile) {
    return decode(render(std::string(R"({"output": "T/W", "width": 128, "height": 128, "seed": 9, "tile": )") +
                         (tile ? "true" : "false") + R"(, "layers": [
      {"type": "wood", "planks": 4, "knots": 6}, {"type": "grime", "scale": 40},
      {"type": "wallpaper", "motif": "damask", "repeat": [2, 2], "color": "#00000060"},
      {"type": "blots", "count": 12, "radius": [8, 20]}]})"));
  };
  const Decoded tiled = paint(true), plain = paint(false);
  double inside = 0;
  // Averages the 126 neighbouring pairs from 1-2 to 126-127, which gives the picture's ordinary
  // roughness as the yardstick for the edges.
  for (int x = 1; x < 127; ++x) inside += step(tiled, x, x + 1, true) / 126;
  EXPECT_LT(step(tiled, 127, 0, true), inside * 2.5) << "left and right edges";
  EXPECT_LT(step(tiled, 127, 0, false), inside * 2.5) << "top and bottom edges";
  // The untiled picture must do worse, which shows that tiling is what closes the seam.
  EXPECT_GT(step(plain, 127, 0, true), step(tiled, 127, 0, true));
}

// An image layer paints another recipe, scaled about its top left corner.
TEST(ArtRecipe, ImageLayersPlaceAnotherRecipeScaled) {
  const auto dir = std::filesystem::temp_directory_path() / "inktide-artgen-image";
  std::filesystem::create_directories(dir);
  std::ofstream(dir / "dot.json") << R"({"output": "T/D", "width": 10, "height": 10, "transparent": true,
    "layers": [{"type": "rect", "x": 0, "y": 0, "w": 10, "h": 10, "color": "#ff0000"}]})";
  std::ofstream(dir / "host.json") << R"({"output": "T/H", "width": 64, "height": 64, "background": "#000000",
    "layers": [{"type": "image", "recipe": "dot.json", "x": 20, "y": 30, "scale": 2}]})";
  const ArtRecipe host = parseArtRecipe(RecipeDocument::load(dir / "host.json"));
  const Canvas canvas = renderArt(host);
  // The dot's 10 pixels doubled cover x 20 to 39 and y 30 to 49: the first two probes lie inside
  // opposite corners, the next two just outside them.
  EXPECT_GT(canvas.at(21, 31).r, 0.9f);
  EXPECT_GT(canvas.at(39, 49).r, 0.9f);
  EXPECT_LT(canvas.at(41, 51).r, 0.1f);
  EXPECT_LT(canvas.at(19, 29).r, 0.1f);
  // A recipe that includes itself must be refused while parsing, since following it would never
  // end.
  std::ofstream(dir / "self.json") << R"({"output": "T/S", "layers": [{"type": "image", "recipe": "self.json"}]})";
  EXPECT_THROW(parseArtRecipe(RecipeDocument::load(dir / "self.json")), RecipeError);
  std::filesystem::remove_all(dir);
}

// Walks the committed recipes in all subfolders, so a change to the parser that rejects one of
// them fails here with its path. They are parsed only, not painted.
TEST(ArtRecipe, ShippedRecipesParse) {
  const auto folder = std::filesystem::path(INKTIDE_SOURCE_DIR) / "content/recipes/art";
  for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
    if (entry.path().extension() != ".json") continue;
    const RecipeDocument doc = RecipeDocument::load(entry.path());
    EXPECT_NO_THROW(parseArtRecipe(doc)) << entry.path();
  }
}

TEST(ArtRecipe, ABlurSoftensWhatWasPaintedBeforeItAndKeepsItsWeight) {
  // The blur layer is spliced in after the rectangle, so an empty string gives the unblurred
  // picture for comparison.
  auto canvas = [](const std::string& blur) {
    const RecipeDocument doc = RecipeDocument::parse(
        R"({"output": "UI/B", "width": 64, "height": 32, "transparent": true,
            "layers": [{"type": "rect", "x": 16, "y": 8, "w": 32, "h": 16, "color": "#ffffff"})" + blur + "]}",
        "art/blur.json");
    return renderArt(parseArtRecipe(doc));
  };
  const Canvas sharp = canvas("");
  const Canvas soft = canvas(R"(, {"type": "blur", "radius": 2})");
  // The rectangle covers x 16 to 47, so 14 lies two pixels outside and 17 is its second column.
  EXPECT_EQ(sharp.at(14, 16).a, 0.0f);
  EXPECT_GT(soft.at(14, 16).a, 0.1f) << "spread past the edge";
  EXPECT_LT(soft.at(17, 16).a, 0.9f) << "and the edge itself softened";
  EXPECT_NEAR(soft.at(32, 16).a, 1.0f, 1e-3f) << "the middle is still whole";
  EXPECT_NEAR(soft.at(14, 16).r, 1.0f, 1e-4f) << "no dark fringe from the clear pixels around";
  double before = 0, after = 0;
  for (int y = 0; y < 32; ++y)
    for (int x = 0; x < 64; ++x) before += sharp.at(x, y).a, after += soft.at(x, y).a;
  // The opaque rectangle weighs 32 * 16 = 512 in alpha, so the sum may drift by about 5; a blur
  // should move coverage, not create or lose it.
  EXPECT_NEAR(after, before, before * 0.01);
}

}  // namespace
}  // namespace ink::tools
