// Surface textures: noise patches (grime, rust, water stains), wood planks with grain and knots, brick courses.
// All of them repeat seamlessly in a tiled recipe.
#include <algorithm>
#include <cmath>
#include <map>

#include "tools/artgen/art_layers.hpp"
#include "tools/artgen/art_parser_helpers.hpp"
#include "tools/artgen/noise_field.hpp"
#include "tools/artgen/shapes.hpp"
#include "tools/toolkit/seeded_noise.hpp"

namespace ink::tools {
namespace {

// Eases from 0 at lo to 1 at hi, with 0.5 halfway. The 1e-9 floor avoids a division by zero when
// lo equals hi, which turns the ramp into a hard step.
double smoothstep(double lo, double hi, double v) {
  const double t = std::clamp((v - lo) / std::max(hi - lo, 1e-9), 0.0, 1.0);
  return t * t * (3 - 2 * t);
}

// A factor above 1 brightens, and the clamp stops a channel at full. Alpha is left alone, so
// shading never changes how opaque a layer is.
Color scaled(const Color& c, double k) {
  return {float(std::clamp(c.r * k, 0.0, 1.0)), float(std::clamp(c.g * k, 0.0, 1.0)),
          float(std::clamp(c.b * k, 0.0, 1.0)), c.a};
}

// What a noise layer falls back on for fields its recipe leaves out.
struct NoiseDefaults {
  Color color;
  std::pair<double, double> range;
  int octaves;
};

// Keyed by the layer's "type". The lookup uses at(), which throws for a missing key, so a new type
// handled by parseNoiseLayer needs a row here.
const std::map<std::string, NoiseDefaults>& noiseDefaults() {
  static const std::map<std::string, NoiseDefaults> table{
      {"noise", {{0, 0, 0, 0.5f}, {0.0, 1.0}, 4}},
      {"grime", {{0.12f, 0.09f, 0.06f, 0.75f}, {0.45, 0.85}, 4}},
      {"rust", {{0.45f, 0.2f, 0.07f, 0.9f}, {0.52, 0.7}, 5}},
  };
  return table;
}

}  // namespace

// Patches where fractal noise rises through `range`: the layer's colour at full strength above its top.
ArtLayer parseNoiseLayer(const RecipeNode& node, const LayerContext& ctx) {
  node.onlyKeys({"type", "color", "scale", "octaves", "range", "opacity", "invert", "comment"});
  const NoiseDefaults& d = noiseDefaults().at(node.text("type"));
  const Color color = colorField(node, "color", d.color);
  const auto scale = pairField(node, "scale", 1, 4096, {64, 64});  // [x, y] pixels per cell
  const int octaves = int(node.integer("octaves", d.octaves));
  if (octaves < 1 || octaves > 8) node.fail("octaves", "must be from 1 to 8");
  const auto range = rangeField(node, "range", 0, 1, d.range);
  const double opacity = node.numberIn("opacity", 0, 1, 1);
  const bool invert = node.flag("invert", false);
  const uint64_t seed = ctx.seed;
  return [=](Canvas& canvas) {
    const int px = noisePeriod(canvas.width(), scale.first, canvas.tiled());
    const int py = noisePeriod(canvas.height(), scale.second, canvas.tiled());
    const NoiseField field(seed, px, py);
    // In a tiled image the whole width spans exactly px cells, the period given to the field, so
    // the right edge meets the left: with px 4 and width 256 a pixel is 1/64 of a cell. Otherwise
    // the recipe's scale is used unrounded.
    const double sx = canvas.tiled() ? double(px) / canvas.width() : 1.0 / scale.first;
    const double sy = canvas.tiled() ? double(py) / canvas.height() : 1.0 / scale.second;
    for (int y = 0; y < canvas.height(); ++y)
      for (int x = 0; x < canvas.width(); ++x) {
        double n = field.fractal((x + 0.5) * sx, (y + 0.5) * sy, octaves);
        // Inverting comes before the range is applied, so `range` then selects the low parts of
        // the noise.
        if (invert) n = 1 - n;
        // With grime's range of 0.45 to 0.85, noise of 0.65 sits halfway and gives a strength of
        // 0.5 before opacity.
        canvas.blend(x, y, color, float(smoothstep(range.first, range.second, n) * opacity));
      }
  };
}

// Boards side by side across the image with the grain along them: ring lines bent by noise, fine fibres, a tone
// per board, dark seams between boards and across them at staggered butt joints, and a few knots.
ArtLayer parseWoodLayer(const RecipeNode& node, const LayerContext& ctx) {
  node.onlyKeys({"type", "planks", "direction", "light", "dark", "rings", "gap", "gap_color", "variation", "knots",
                 "joints", "comment"});
  const int planks = int(node.integer("planks", 4));
  if (planks < 1 || planks > 256) node.fail("planks", "must be from 1 to 256");
  const bool vertical = node.choice("direction", {"horizontal", "vertical"}, "horizontal") == "vertical";
  const Color light = colorField(node, "light", {0.45f, 0.3f, 0.18f, 1});
  const Color dark = colorField(node, "dark", {0.22f, 0.13f, 0.07f, 1});
  const double rings = node.numberIn("rings", 0, 100, 5);
  const double gap = node.numberIn("gap", 0, 64, 2);
  const Color gapColor = colorField(node, "gap_color", {0.04f, 0.03f, 0.02f, 1});
  const double variation = node.numberIn("variation", 0, 1, 0.15);
  const int knots = int(node.integer("knots", 2));
  const int joints = int(node.integer("joints", 1));
  if (knots < 0 || knots > 200) node.fail("knots", "must be from 0 to 200");
  if (joints < 0 || joints > 16) node.fail("joints", "must be from 0 to 16");
  const uint64_t seed = ctx.seed;
  return [=](Canvas& canvas) {
    const int length = vertical ? canvas.height() : canvas.width();
    const int across = vertical ? canvas.width() : canvas.height();
    // May be fractional: 100 pixels over 3 planks gives boards of 33.33, so the boards fill the
    // image exactly.
    const double board = double(across) / planks;
    // One generator serves the boards first and the knots after them. Adding a draw or changing
    // the plank count moves everything drawn later, which alters existing pictures.
    SeededNoise rng(seed);
    std::vector<double> tone, phase, joint;
    for (int k = 0; k < planks; ++k) {
      tone.push_back(1.0 + variation * rng.bipolar());
      phase.push_back(rng.unit());
      joint.push_back(rng.unit());
    }
    // The seed offsets keep the bend and fibre patterns from following each other. Periods are
    // asked for as tiled whatever the canvas is, so the grain always wraps.
    const NoiseField bend(seed + 1, noisePeriod(length, length / 3.0, true), noisePeriod(across, board, true));
    const int fibreAlong = noisePeriod(length, 48, true), fibreAcross = noisePeriod(across, 3, true);
    const NoiseField fibre(seed + 2, fibreAlong, fibreAcross);
    for (int j = 0; j < canvas.height(); ++j)
      for (int i = 0; i < canvas.width(); ++i) {
        const double a = vertical ? j + 0.5 : i + 0.5, c = vertical ? i + 0.5 : j + 0.5;  // along, across
        // The min guards against rounding at the far edge, where the quotient could reach `planks`
        // and index past the per-board lists.
        const int k = std::min(int(c / board), planks - 1);
        const double v = c / board - k;
        // The position across the board times `rings` sets how many lines it carries; the phase
        // makes boards differ, and noise, centred by subtracting 0.5, bends the lines to both
        // sides.
        const double ringPos = v * rings + phase[k] * 3 + (bend.fractal(a * 3.0 / length, c / board, 2) - 0.5) * 2.2;
        // A line is darkest where ringPos is whole and fades out 0.22 away: at 2.11 the distance
        // is 0.11, which gives 0.5.
        const double line = 1 - smoothstep(0.0, 0.22, std::fabs(ringPos - std::round(ringPos)));
        const double grain = fibre.fractal(a * fibreAlong / length, c * fibreAcross / across, 2);
        Color col = mix(light, dark, float(std::clamp(0.55 * line + 0.6 * (grain - 0.35), 0.0, 1.0)));
        col = scaled(col, tone[k]);
        const double edge = std::min(v, 1 - v) * board;  // pixels to the board's side
        // Each board gives half the gap. With gap 2 the seam is full up to 1 pixel from the side
        // and gone at 2. Gap 0 needs its own case, because the one-pixel fade would still draw a
        // line.
        double seam = gap > 0 ? 1 - smoothstep(gap * 0.5, gap * 0.5 + 1, edge) : 0;
        for (int n = 0; n < joints; ++n) {
          // Joints are evenly spaced and shifted by the board's own offset. With length 400, two
          // joints and offset 0.7, they fall at 280 and, wrapped from 480, at 80.
          const double at = std::fmod((joint[k] + double(n) / joints) * length, double(length));
          double d = std::fabs(a - at);
          // Measures the shorter way round the image's ends: a joint at 395 is 10.5 pixels from
          // 5.5 when the length is 400.
          d = std::min(d, length - d);
          if (gap > 0) seam = std::max(seam, 1 - smoothstep(gap * 0.5, gap * 0.5 + 1, d));
        }
        // Overwrites the pixel instead of blending, so whatever earlier layers drew is gone.
        canvas.at(i, j) = mix(col, gapColor, float(seam));
      }
    for (int n = 0; n < knots; ++n) {
      // The 0.3 to 0.7 share keeps a knot's centre in the middle part of one board, away from its
      // seams.
      const double a = rng.unit() * length, c = (std::floor(rng.unit() * planks) + rng.range(0.3, 0.7)) * board;
      const double r = rng.range(0.08, 0.16) * board;
      Mask ring = canvas.mask(), core = canvas.mask();
      const double x = vertical ? c : a, y = vertical ? a : c;
      // Knots are stretched 1.8 times along the grain, so the two radii swap with the direction.
      // The ring is an outline at least 1 pixel thick, with a darker core at 0.55 of its size.
      drawEllipse(ring, x, y, vertical ? r : r * 1.8, vertical ? r * 1.8 : r, 0, std::max(1.0, r * 0.25));
      drawEllipse(core, x, y, (vertical ? r : r * 1.8) * 0.55, (vertical ? r * 1.8 : r) * 0.55, 0);
      canvas.composite(ring, scaled(dark, 0.8));
      canvas.composite(core, scaled(dark, 0.6));
    }
  };
}

// Courses of bricks in running bond, each brick's tone varied, with mortar joints.
ArtLayer parseBricksLayer(const RecipeNode& node, const LayerContext& ctx) {
  node.onlyKeys({"type", "rows", "columns", "mortar", "brick", "mortar_color", "variation", "comment"});
  const int rows = int(node.integer("rows", 8)), columns = int(node.integer("columns", 4));
  if (rows < 1 || rows > 512) node.fail("rows", "must be from 1 to 512");
  if (columns < 1 || columns > 512) node.fail("columns", "must be from 1 to 512");
  const double mortar = node.numberIn("mortar", 0, 64, 3);
  const Color brick = colorField(node, "brick", {0.42f, 0.18f, 0.12f, 1});
  const Color mortarColor = colorField(node, "mortar_color", {0.35f, 0.32f, 0.28f, 1});
  const double variation = node.numberIn("variation", 0, 1, 0.2);
  const uint64_t seed = ctx.seed;
  return [=](Canvas& canvas) {
    const double h = double(canvas.height()) / rows, w = double(canvas.width()) / columns;
    for (int j = 0; j < canvas.height(); ++j)
      for (int i = 0; i < canvas.width(); ++i) {
        const int row = int((j + 0.5) / h);
        const double shift = (row % 2) * w * 0.5;
        // Wrapping joins the brick cut by the image's side. With width 400 and 4 columns, odd rows
        // shift by 50: pixel 380 lands at 30.5 and pixel 0 at 50.5, both in column 0, so they
        // share a tone.
        const double x = std::fmod(i + 0.5 + shift, double(canvas.width()));
        const int col = int(x / w);
        // Seeding afresh from row and column gives every pixel of a brick the same tone. The
        // factor 1024 exceeds the 512 column limit, so no two bricks share a number: row 2, column
        // 3 is 2051.
        SeededNoise n(SeededNoise::derive(seed, uint64_t(row) * 1024 + uint64_t(col)));
        const double dx = std::min(x - col * w, (col + 1) * w - x), dy = std::min(j + 0.5 - row * h, (row + 1) * h - j - 0.5);
        // Each brick carries half of the mortar: at 3 it is full up to 1.5 pixels from the edge
        // and gone at 2.5.
        const double joint = 1 - smoothstep(mortar * 0.5, mortar * 0.5 + 1, std::min(dx, dy));
        canvas.at(i, j) = mix(scaled(brick, 1 + variation * n.bipolar()), mortarColor, float(joint));
      }
  };
}

}  // namespace ink::tools
