#pragma once
// Seeded value noise over a plane that repeats every `periodX` x `periodY` cells, so textures built from it tile
// without a seam when the image holds a whole number of cells.
#include <cstdint>

namespace ink::tools {

class NoiseField {
 public:
  NoiseField(uint64_t seed, int periodX, int periodY) : seed_(seed), periodX_(periodX), periodY_(periodY) {}
  // Smooth noise in 0..1 at a point measured in cells.
  double at(double x, double y) const;
  // `octaves` layers, each twice as fine and half as strong, in 0..1; still periodic.
  double fractal(double x, double y, int octaves) const;

 private:
  double lattice(int64_t x, int64_t y, int octave) const;
  uint64_t seed_;
  int periodX_, periodY_;
};

// The number of cells a side of `pixels` holds at `cellPixels` per cell: a whole number for a tile, so the noise
// meets itself at the edges; practically endless otherwise.
int noisePeriod(int pixels, double cellPixels, bool tiled);

}  // namespace ink::tools
