#pragma once
// A texture as the UI sees it: a size, and optionally pixels kept in memory (the glyph atlas). The render backend
// owns GPU copies and re-uploads when `revision` moves on; image files are decoded by the desktop backend.
#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/resources/asset.hpp"

namespace ink::ui {

class Texture : public Asset {
 public:
  Texture() = default;
  Texture(int width, int height) : width_(width), height_(height) {}
  int width() const { return width_; }
  int height() const { return height_; }
  glm::vec2 size() const { return {static_cast<float>(width_), static_cast<float>(height_)}; }

  // Single-channel coverage pixels, rows bottom-up (empty for file textures).
  std::vector<uint8_t>& pixels() { return pixels_; }
  const std::vector<uint8_t>& pixels() const { return pixels_; }
  uint32_t revision() const { return revision_; }
  void markModified() { ++revision_; }

  // Free for the backend to keep its handle in.
  uint64_t backendHandle = 0;

 private:
  int width_ = 0;
  int height_ = 0;
  std::vector<uint8_t> pixels_;
  uint32_t revision_ = 0;
};

}  // namespace ink::ui
