/*
 * Compares painted shapes and fills with sums done by hand. The shape tests draw into a fresh mask
 * and add up its coverage, which stands for area in pixels, so soft edge pixels count by their
 * share; the fill and blend tests read single canvas colours.
 */
#include "tools/artgen/shapes.hpp"

#include <gtest/gtest.h>

#include "tools/artgen/fills.hpp"

namespace ink::tools {
namespace {

double coverage(const Mask& m) {
  double sum = 0;
  for (int y = 0; y < m.height(); ++y)
    for (int x = 0; x < m.width(); ++x) sum += m.at(x, y);
  return sum;
}

TEST(Shapes, APixelAlignedRectCoversExactlyItsPixels) {
  Mask m(40, 40);
  drawRect(m, {10, 12, 20, 8}, 0);
  EXPECT_DOUBLE_EQ(coverage(m), 160.0);
  EXPECT_EQ(m.at(10, 12), 1.0f);
  EXPECT_EQ(m.at(29, 19), 1.0f);
  EXPECT_EQ(m.at(9, 12), 0.0f);
  EXPECT_EQ(m.at(30, 19), 0.0f);
  EXPECT_EQ(m.at(10, 20), 0.0f);
}

TEST(Shapes, AreasMatchTheGeometryWithinAntiAliasing) {
  Mask circle(100, 100), line(100, 100), outline(100, 100), rounded(100, 100);
  drawCircle(circle, 50, 50, 20);
  drawLine(line, 10, 50, 90, 50, 4);
  drawRectOutline(outline, {10, 10, 80, 80}, 0, 2);
  drawRect(rounded, {10, 10, 80, 80}, 20);
  EXPECT_NEAR(coverage(circle), 3.14159265 * 400, 4.0);
  // The caps are two half discs of radius 2, adding pi * 4 to the 80 * 4 body.
  EXPECT_NEAR(coverage(line), 80 * 4 + 3.14159265 * 4, 2.0);  // with round caps
  EXPECT_NEAR(coverage(outline), 80 * 80 - 76 * 76, 2.0);
  // Each corner loses a square of side 20 less a quarter disc, about 343 pixels over the four.
  EXPECT_NEAR(coverage(rounded), 80 * 80 - (4 - 3.14159265) * 400, 4.0);
}

TEST(Shapes, BlotsFollowTheirSeed) {
  Mask a(120, 120), b(120, 120), c(120, 120);
  // Each mask gets its own noise source, so no drawing can affect the next.
  SeededNoise na(4), nb(4), nc(5);
  drawBlot(a, 60, 60, 25, 0.5, na);
  drawBlot(b, 60, 60, 25, 0.5, nb);
  drawBlot(c, 60, 60, 25, 0.5, nc);
  EXPECT_DOUBLE_EQ(coverage(a), coverage(b));
  EXPECT_NE(coverage(a), coverage(c));
  EXPECT_EQ(a.at(60, 60), 1.0f);
}

TEST(Fills, LinearGradientRunsEdgeToEdge) {
  Canvas canvas(100, 10, Color{0, 0, 0, 1});
  paintGradient(canvas, {false, 0, 0.5, 0.5, 0.75, {{0, Color{0, 0, 0, 1}}, {1, Color{1, 1, 1, 1}}}});
  // Colours are taken at pixel centres: (0 + 0.5) / 100 = 0.005 and (99 + 0.5) / 100 = 0.995.
  EXPECT_NEAR(canvas.at(0, 5).r, 0.005, 1e-6);
  EXPECT_NEAR(canvas.at(99, 5).r, 0.995, 1e-6);
  EXPECT_NEAR(canvas.at(49, 0).r, 0.495, 1e-6);
}

TEST(Canvas, BlendsStraightAlphaOver) {
  Canvas canvas(1, 1, Color{0, 0, 1, 1});
  canvas.blend(0, 0, Color{1, 0, 0, 0.5f}, 1.0f);
  EXPECT_FLOAT_EQ(canvas.at(0, 0).r, 0.5f);
  EXPECT_FLOAT_EQ(canvas.at(0, 0).b, 0.5f);
  EXPECT_FLOAT_EQ(canvas.at(0, 0).a, 1.0f);
  Canvas clear(1, 1, Color{0, 0, 0, 0});
  clear.blend(0, 0, Color{1, 0, 0, 1}, 0.25f);
  EXPECT_FLOAT_EQ(clear.at(0, 0).r, 1.0f);  // colour is not darkened by the empty background
  EXPECT_FLOAT_EQ(clear.at(0, 0).a, 0.25f);
}

}  // namespace
}  // namespace ink::tools
