// Text with an optional drop shadow and ink drips running off the letters' lower edges.
#include <algorithm>
#include <memory>
#include <vector>

#include "tools/artgen/art_layers.hpp"
#include "tools/artgen/art_parser_helpers.hpp"
#include "tools/artgen/shapes.hpp"
#include "tools/artgen/text_renderer.hpp"
#include "tools/toolkit/seeded_noise.hpp"

namespace ink::tools {

namespace {

// Last place findFont looks, so a recipe can name a stock font without shipping it.
constexpr const char* kSystemFonts = "/usr/share/fonts/truetype/dejavu";

// Tries the name as given, then beside the recipe, then in the system folder, and takes the first
// regular file. An absolute name stays itself in all three, since joining a folder with an
// absolute path yields that path.
std::filesystem::path findFont(const RecipeNode& node, const LayerContext& ctx) {
  const std::filesystem::path name = node.text("font", "DejaVuSans.ttf");
  for (const auto& candidate : {name, ctx.recipeFolder / name, std::filesystem::path(kSystemFonts) / name})
    if (std::filesystem::is_regular_file(candidate)) return candidate;
  node.fail("font", inQuotes(name.string()) + " not found (looked beside the recipe and in " + kSystemFonts + ")");
}

// The lowest covered pixel in column x, or -1.
int lowestInk(const Mask& mask, int x) {
  // Scans upward from the bottom row, so the first hit is the lowest. The 0.6 threshold passes
  // over faint antialiased edge pixels, from which a drip would seem to hang in the air.
  for (int y = mask.height() - 1; y >= 0; --y)
    if (mask.at(x, y) > 0.6f) return y;
  return -1;
}

// Each drip picks a random column between the outermost inked ones and retries up to 32 times when
// it hits a gap between letters; after that the drip is dropped. The seed alone drives the
// choices, so a recipe repeats its picture.
void addDrips(Mask& mask, int count, std::pair<double, double> length, std::pair<double, double> width,
              uint64_t seed) {
  // Bottoms are taken from the letters alone, so a drip never starts from the end of another.
  std::vector<int> bottom(static_cast<size_t>(mask.width()));
  // This start leaves right below left when no column has ink, which the check after the loop uses
  // to return before an empty range is drawn from.
  int left = mask.width(), right = -1;
  for (int x = 0; x < mask.width(); ++x) {
    bottom[static_cast<size_t>(x)] = lowestInk(mask, x);
    if (bottom[static_cast<size_t>(x)] >= 0) {
      left = std::min(left, x);
      right = x;
    }
  }
  if (right < left) return;
  SeededNoise noise(seed);
  for (int i = 0; i < count; ++i) {
    for (int tries = 0; tries < 32; ++tries) {
      // With ink from column 10 to 12 the draw runs from 10 to 13 and truncates to 10, 11 or 12.
      // The min keeps the index in bounds should the upper end itself come up.
      const int x = std::min(right, static_cast<int>(noise.range(left, right + 1)));
      const int y = bottom[static_cast<size_t>(x)];
      if (y < 0) continue;
      const double w = noise.range(width.first, width.second);
      // Starts one drip width above the letter's lowest pixel, so the two overlap and no seam
      // shows.
      drawDrip(mask, x + 0.5, y - w, noise.range(length.first, length.second), w);
      break;
    }
  }
}

}  // namespace

ArtLayer parseTextLayer(const RecipeNode& node, const LayerContext& ctx) {
  node.onlyKeys({"type", "text", "font", "size", "x", "y", "align", "letter_spacing", "line_height", "color",
                 "shadow", "drips", "comment"});
  TextSpec spec;
  spec.text = node.text("text");
  spec.font = findFont(node, ctx);
  spec.size = node.numberIn("size", 1, 1024, spec.size);
  spec.x = node.number("x");
  spec.y = node.number("y");
  const std::string align = node.choice("align", {"left", "center", "right"}, "left");
  spec.align = align == "center" ? TextAlign::Center : align == "right" ? TextAlign::Right : TextAlign::Left;
  spec.letterSpacing = node.numberIn("letter_spacing", -1024, 1024, 0);
  spec.lineHeight = node.numberIn("line_height", 0.1, 10, spec.lineHeight);
  const Color color = colorField(node, "color", Color{1, 1, 1, 1});
  // Font cannot be copied, so the returned closure holds it by shared pointer. Opening it here
  // makes a bad font fail while the recipe is parsed.
  auto font = std::make_shared<Font>(spec.font);

  bool shadow = node.has("shadow");
  double shadowX = 0, shadowY = 0;
  Color shadowColor{0, 0, 0, 0.6f};
  if (shadow) {
    const RecipeNode s = node.at("shadow");
    s.onlyKeys({"dx", "dy", "color"});
    shadowX = s.number("dx", 3);
    shadowY = s.number("dy", 3);
    shadowColor = colorField(s, "color", shadowColor);
  }
  int drips = 0;
  std::pair<double, double> dripLength{10, 60}, dripWidth{2, 6};
  if (node.has("drips")) {
    const RecipeNode d = node.at("drips");
    d.onlyKeys({"count", "length", "width"});
    drips = static_cast<int>(d.integer("count", 8));
    if (drips < 0 || drips > 1000) d.fail("count", "must be from 0 to 1000");
    dripLength = rangeField(d, "length", 0, 4096, dripLength);
    dripWidth = rangeField(d, "width", 0.5, 256, dripWidth);
  }
  const uint64_t seed = ctx.seed;
  // The order matters: drips join the mask before the shadow is laid, so they cast one too, and
  // the shadow goes down before the text, so it lies beneath.
  return [=](Canvas& canvas) {
    Mask mask = canvas.mask();
    font->draw(mask, spec);
    if (drips > 0) addDrips(mask, drips, dripLength, dripWidth, seed);
    if (shadow)
      canvas.composite(mask, shadowColor, static_cast<int>(std::lround(shadowX)), static_cast<int>(std::lround(shadowY)));
    canvas.composite(mask, color);
  };
}

}  // namespace ink::tools
