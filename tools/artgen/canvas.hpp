#pragma once
// The image being built: straight-alpha RGBA floats, plus coverage masks that shapes and text are drawn into before
// being laid over the image in one colour.
#include <cstddef>
#include <vector>

namespace ink::tools {

struct Color {
  float r = 0, g = 0, b = 0, a = 1;
};

Color mix(const Color& a, const Color& b, float t);

class Mask {
 public:
  // A wrapping mask folds what is drawn past one edge back in at the other, for seamless tiles.
  Mask(int width, int height, bool wrap = false)
      : width_(width), height_(height), wrap_(wrap), cover_(static_cast<size_t>(width) * height, 0.0f) {}
  int width() const { return width_; }
  int height() const { return height_; }
  bool wraps() const { return wrap_; }
  bool contains(int x, int y) const { return wrap_ || (x >= 0 && y >= 0 && x < width_ && y < height_); }
  float at(int x, int y) const { return cover_[static_cast<size_t>(y) * width_ + x]; }
  // Coverage only grows: overlapping shapes in one mask do not darken each other's edges.
  void cover(int x, int y, float amount);

 private:
  int width_, height_;
  bool wrap_;
  std::vector<float> cover_;
};

class Canvas {
 public:
  Canvas(int width, int height, Color fill, bool tiled = false);
  int width() const { return width_; }
  int height() const { return height_; }
  // A seamless tile: shapes wrap round the edges and noise repeats with the image.
  bool tiled() const { return tiled_; }
  // An empty mask of the canvas's size, wrapping when the canvas is tiled.
  Mask mask() const { return Mask(width_, height_, tiled_); }
  Color& at(int x, int y) { return pixels_[static_cast<size_t>(y) * width_ + x]; }
  const Color& at(int x, int y) const { return pixels_[static_cast<size_t>(y) * width_ + x]; }
  // Source-over blend of `color` at `coverage` times its own alpha.
  void blend(int x, int y, const Color& color, float coverage);
  void composite(const Mask& mask, const Color& color, int dx = 0, int dy = 0);

 private:
  int width_, height_;
  bool tiled_;
  std::vector<Color> pixels_;
};

}  // namespace ink::tools
