#pragma once
// An 8-bit RGBA picture, top row first, and writing it as PNG.
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include <glm/vec4.hpp>

namespace ink {

struct Image {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;  // width * height * 4

  glm::u8vec4 pixel(int x, int y) const;
  // Reverses the row order: GL reads bottom row first.
  void flipRows();
};

// False with `error` set when the file cannot be written.
bool writePng(const Image& image, const std::filesystem::path& file, std::string& error);

}  // namespace ink
