// A blur of everything painted so far: the soft copy of a picture that sharpens into it on screen.
#include <algorithm>
#include <vector>

#include "tools/artgen/art_layers.hpp"

namespace ink::tools {
namespace {

// Colour already multiplied by alpha, so clear pixels carry no weight in an average. Opaque red
// beside a clear pixel averages to r 0.5 and a 0.5, and dividing gives back full red at half alpha
// instead of a darker red.
struct Premultiplied {
  float r = 0, g = 0, b = 0, a = 0;
};

// One box pass along rows (or columns) with edges held; three passes come close to a Gaussian.
void boxPass(std::vector<Premultiplied>& px, int width, int height, int radius, bool alongRows) {
  const int lines = alongRows ? height : width, length = alongRows ? width : height;
  std::vector<Premultiplied> line(static_cast<size_t>(length));
  const float scale = 1.0f / static_cast<float>(2 * radius + 1);
  for (int l = 0; l < lines; ++l) {
    // Maps a position along the line to the pixel array, for a row or a column. Positions past
    // either end return the edge pixel.
    auto index = [&](int i) {
      const int at = std::clamp(i, 0, length - 1);
      return static_cast<size_t>(alongRows ? l * width + at : at * width + l);
    };
    Premultiplied sum;
    // Fills the window around pixel 0; the part before the edge repeats the first pixel.
    for (int i = -radius; i <= radius; ++i) {
      const Premultiplied& p = px[index(i)];
      sum.r += p.r, sum.g += p.g, sum.b += p.b, sum.a += p.a;
    }
    // Slides the window instead of summing it again, so the cost per pixel does not grow with the
    // radius. With radius 1, moving on from pixel 0 adds pixel 2 and drops position -1. Results
    // wait in a separate buffer because the window still needs the unblurred values.
    for (int i = 0; i < length; ++i) {
      line[static_cast<size_t>(i)] = {sum.r * scale, sum.g * scale, sum.b * scale, sum.a * scale};
      const Premultiplied& in = px[index(i + radius + 1)];
      const Premultiplied& out = px[index(i - radius)];
      sum.r += in.r - out.r, sum.g += in.g - out.g, sum.b += in.b - out.b, sum.a += in.a - out.a;
    }
    for (int i = 0; i < length; ++i) px[index(i)] = line[static_cast<size_t>(i)];
  }
}

}  // namespace

ArtLayer parseBlurLayer(const RecipeNode& node, const LayerContext&) {
  node.onlyKeys({"type", "radius", "comment"});
  const int radius = static_cast<int>(node.numberIn("radius", 1, 200));
  return [radius](Canvas& canvas) {
    const int w = canvas.width(), h = canvas.height();
    std::vector<Premultiplied> px(static_cast<size_t>(w) * h);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        const Color& c = canvas.at(x, y);
        px[static_cast<size_t>(y) * w + x] = {c.r * c.a, c.g * c.a, c.b * c.a, c.a};
      }
    // A row pass followed by a column pass averages over a square.
    for (int pass = 0; pass < 3; ++pass) {
      boxPass(px, w, h, radius, true);
      boxPass(px, w, h, radius, false);
    }
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        const Premultiplied& p = px[static_cast<size_t>(y) * w + x];
        // Divides alpha back out for the straight-alpha canvas. Nearly clear pixels have no usable
        // colour and would divide by almost zero, and min trims rounding that lifts alpha above 1.
        canvas.at(x, y) = p.a > 1e-6f ? Color{p.r / p.a, p.g / p.a, p.b / p.a, std::min(p.a, 1.0f)} : Color{0, 0, 0, 0};
      }
  };
}

}  // namespace ink::tools
