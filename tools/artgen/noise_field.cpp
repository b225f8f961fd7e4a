/*
 * Produces repeatable value noise by hashing grid corners to random values and blending the four
 * around a point. Nothing is stored but the seed and the periods: lattice recomputes a corner on
 * each request, wrapping its coordinates first so that opposite edges agree. fractal adds finer
 * grids on top, and noisePeriod picks the cell count to construct the field with.
 */
#include "tools/artgen/noise_field.hpp"

#include <algorithm>
#include <cmath>

#include "tools/toolkit/seeded_noise.hpp"

namespace ink::tools {
namespace {

// The slope is zero at t = 0 and t = 1, which hides creases at cell borders; 0.25 maps to 0.15625.
double smooth(double t) { return t * t * (3.0 - 2.0 * t); }

// C++ remainders keep the sign of v, hence the second step: -1 with period 8 gives -1, then 7. The
// period must not be zero.
int64_t wrap(int64_t v, int64_t period) { return ((v % period) + period) % period; }

}  // namespace

double NoiseField::lattice(int64_t x, int64_t y, int octave) const {
  // The period doubles with each octave, as the grid does, so every octave repeats over the same
  // distance.
  const int64_t px = int64_t(periodX_) << octave, py = int64_t(periodY_) << octave;
  const uint64_t key = uint64_t(wrap(x, px)) * 0x9E3779B97F4A7C15ull ^ uint64_t(wrap(y, py)) * 0xC2B2AE3D27D4EB4Full;
  // Adding the octave to the seed gives each layer its own values at equal coordinates.
  SeededNoise n(SeededNoise::derive(seed_ + uint64_t(octave), key));
  return n.unit();
}

double NoiseField::at(double x, double y) const {
  const double fx = std::floor(x), fy = std::floor(y);
  const auto ix = int64_t(fx), iy = int64_t(fy);
  const double tx = smooth(x - fx), ty = smooth(y - fy);
  const double a = lattice(ix, iy, 0), b = lattice(ix + 1, iy, 0);
  const double c = lattice(ix, iy + 1, 0), d = lattice(ix + 1, iy + 1, 0);
  return (a + (b - a) * tx) * (1 - ty) + (c + (d - c) * tx) * ty;
}

double NoiseField::fractal(double x, double y, int octaves) const {
  double sum = 0, weight = 1, total = 0;
  for (int o = 0; o < std::max(octaves, 1); ++o) {
    const double s = double(1 << o);
    const double fx = std::floor(x * s), fy = std::floor(y * s);
    const auto ix = int64_t(fx), iy = int64_t(fy);
    const double tx = smooth(x * s - fx), ty = smooth(y * s - fy);
    const double a = lattice(ix, iy, o), b = lattice(ix + 1, iy, o);
    const double c = lattice(ix, iy + 1, o), d = lattice(ix + 1, iy + 1, o);
    sum += weight * ((a + (b - a) * tx) * (1 - ty) + (c + (d - c) * tx) * ty);
    total += weight;
    weight *= 0.5;
  }
  // Dividing by the summed weights keeps the range at 0 to 1; three octaves weigh 1 + 0.5 + 0.25 =
  // 1.75.
  return sum / total;
}

int noisePeriod(int pixels, double cellPixels, bool tiled) {
  if (!tiled) return 1 << 20;
  // Rounding gives whole cells: 256 pixels at 60 per cell is 4.27, so 4. The floor of 1 keeps wrap
  // from dividing by zero when a cell is larger than the image.
  return std::max(1, int(std::lround(pixels / std::max(cellPixels, 1e-3))));
}

}  // namespace ink::tools
