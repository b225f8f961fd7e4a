// Wallpaper: one motif repeated over a grid (stripes, dots, diamonds, a damask medallion, a three-leaf fleur),
// rows shifted by half a cell when staggered. The grid divides the image, so a tiled recipe repeats seamlessly.
#include <cmath>

#include "tools/artgen/art_layers.hpp"
#include "tools/artgen/art_parser_helpers.hpp"
#include "tools/artgen/shapes.hpp"

namespace ink::tools {
namespace {

struct Cell {
  double x, y, w, h, size;  // centre, cell size, motif size as a fraction of the cell
};

// The outline is a closed stroke 2 pixels wide whatever the cell size, while the dot scales: a
// 100x60 cell at size 0.7 gives rx = 35, ry = 21 and a dot of radius 3.78.
void diamond(Mask& m, const Cell& c) {
  const double rx = c.w * c.size / 2, ry = c.h * c.size / 2;
  drawPolyline(m, {{c.x, c.y - ry}, {c.x + rx, c.y}, {c.x, c.y + ry}, {c.x - rx, c.y}}, 2, 2, true);
  drawCircle(m, c.x, c.y, std::min(rx, ry) * 0.18);
}

// A medallion: a solid core in a ring, curls sweeping out and down on both sides, a bud above and below.
void damask(Mask& m, const Cell& c) {
  // All positions below are fractions of this box around the centre, so the motif stretches with
  // the cell.
  const double w = c.w * c.size, h = c.h * c.size;
  drawEllipse(m, c.x, c.y, w * 0.12, h * 0.22, 0);
  // The floor of 1.5 pixels keeps the ring from fading out in small cells; it takes over when w is
  // below 60.
  drawEllipse(m, c.x, c.y, w * 0.26, h * 0.36, 0, std::max(1.5, w * 0.025));
  // Multiplying the x offsets by side mirrors the left half into the right.
  for (double side : {-1.0, 1.0}) {
    // Four control points make one cubic curve, from above the core, out past the ring and back in
    // below the centre.
    const std::vector<Point> curl{{c.x + side * w * 0.1, c.y - h * 0.38}, {c.x + side * w * 0.55, c.y - h * 0.5},
                                  {c.x + side * w * 0.6, c.y + h * 0.1}, {c.x + side * w * 0.32, c.y + h * 0.12}};
    drawPolyline(m, flattenBezier(curl, 16), std::max(1.5, w * 0.05), 1.0, false);
    // Both radii use w, so the curl's tip stays round in a cell that is not square.
    drawEllipse(m, c.x + side * w * 0.3, c.y + h * 0.12, w * 0.05, w * 0.05, 0);
    // The tilt changes sign with the side too, or the two leaves would lean the same way.
    drawEllipse(m, c.x + side * w * 0.2, c.y + h * 0.4, w * 0.07, h * 0.04, side * 35);
  }
  drawEllipse(m, c.x, c.y - h * 0.47, w * 0.05, h * 0.05, 0);
  drawEllipse(m, c.x, c.y + h * 0.47, w * 0.05, h * 0.05, 0);
}

// An upright leaf, two side leaves whose tops lean 40 degrees outwards, a crossbar and a
// triangular stem pointing down.
void fleur(Mask& m, const Cell& c) {
  const double w = c.w * c.size, h = c.h * c.size;
  drawEllipse(m, c.x, c.y - h * 0.15, w * 0.09, h * 0.28, 0);
  drawEllipse(m, c.x - w * 0.2, c.y - h * 0.02, w * 0.07, h * 0.2, -40);
  drawEllipse(m, c.x + w * 0.2, c.y - h * 0.02, w * 0.07, h * 0.2, 40);
  // A corner radius of half the bar's height makes its ends round.
  drawRect(m, Rect{c.x - w * 0.22, c.y + h * 0.12, w * 0.44, h * 0.06}, h * 0.03);
  drawPolygon(m, {{c.x - w * 0.06, c.y + h * 0.18}, {c.x + w * 0.06, c.y + h * 0.18}, {c.x, c.y + h * 0.42}});
}

}  // namespace

ArtLayer parseWallpaperLayer(const RecipeNode& node, const LayerContext&) {
  node.onlyKeys({"type", "motif", "repeat", "size", "stagger", "width", "color", "comment"});
  const std::string motif = node.choice("motif", {"stripes", "dots", "diamonds", "damask", "fleur"}, "damask");
  int nx = 4, ny = 4;
  if (node.has("repeat")) {
    const RecipeNode r = node.at("repeat");
    if (r.size() != 2) r.fail("expected [across, down]");
    // Fractions are cut off before the range check, so 2.9 counts as 2 and 0.9 is refused as 0.
    nx = int(r.at(0).number()), ny = int(r.at(1).number());
    if (nx < 1 || ny < 1 || nx > 256 || ny > 256) r.fail("repeats are from 1 to 256");
  }
  const double size = node.numberIn("size", 0.05, 1.5, 0.7);
  const bool stagger = node.flag("stagger", motif != "stripes");
  const double width = node.numberIn("width", 0.01, 1, 0.25);
  const Color color = colorField(node, "color", Color{0.3f, 0.25f, 0.2f, 1});
  return [=](Canvas& canvas) {
    Mask mask = canvas.mask();
    // Dividing as doubles lets the cells fill the image exactly even when the count does not
    // divide its width.
    const double w = double(canvas.width()) / nx, h = double(canvas.height()) / ny;
    for (int j = 0; j < ny; ++j)
      for (int i = 0; i < nx; ++i) {
        // With cells 100 wide the centres fall at 50, 150 and so on, and in staggered odd rows at
        // 100, 200 and so on. The last of those lies on the right edge, and a wrapping mask brings
        // its other half in at the left.
        const Cell c{(i + 0.5 + (stagger && j % 2 ? 0.5 : 0.0)) * w, (j + 0.5) * h, w, h, size};
        if (motif == "stripes") {
          // A stripe spans the full height, so one row draws them all. Row 0 is never shifted, so
          // "stagger" has no effect on stripes.
          if (j == 0) {
            drawRect(mask, Rect{c.x - w * width / 2, 0, w * width, double(canvas.height())}, 0);
            // A thin companion line to the right of each stripe: with w = 100 and width = 0.25 the
            // stripe ends 12.5 from the centre and the line covers 18.5 to 21.5.
            drawRect(mask, Rect{c.x + w * (width / 2 + 0.06), 0, std::max(1.0, w * 0.03), double(canvas.height())}, 0);
          }
        } else if (motif == "dots") {
          drawCircle(mask, c.x, c.y, std::min(w, h) * size / 2);
        } else if (motif == "diamonds") {
          diamond(mask, c);
        } else if (motif == "damask") {
          damask(mask, c);
        } else {
          fleur(mask, c);
        }
      }
    canvas.composite(mask, color);
  };
}

}  // namespace ink::tools
