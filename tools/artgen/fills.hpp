#pragma once
// Whole-image passes: gradients, vignette and film grain.
#include <cstdint>
#include <utility>
#include <vector>

#include "tools/artgen/canvas.hpp"

namespace ink::tools {

struct GradientStop {
  double position = 0;  // 0..1 along the gradient
  Color color;
};

struct GradientSpec {
  bool radial = false;
  double angle = 90;                 // linear: degrees, 0 = left to right, 90 = top to bottom
  double centerX = 0.5, centerY = 0.5;  // radial: centre as fractions of the size
  double radius = 0.75;              // radial: fraction of the diagonal's half
  std::vector<GradientStop> stops;   // sorted by position, at least one
};

Color gradientColor(const std::vector<GradientStop>& stops, double t);
void paintGradient(Canvas& canvas, const GradientSpec& spec);
// Darkens towards the corners: `strength` 0..1 at the corners, starting `radius` (fraction of the half-diagonal)
// out from the centre and reaching full strength `softness` later.
void paintVignette(Canvas& canvas, const Color& color, double strength, double radius, double softness);
// Adds seeded noise of +-amount (0..1) to each pixel, the same on all channels when monochrome.
void paintGrain(Canvas& canvas, double amount, bool monochrome, uint64_t seed);

}  // namespace ink::tools
