/*
 * Works on tightly packed rows of width * 4 bytes, for reading a pixel, flipping the picture and
 * writing it out.
 */
#include "engine/platform/image.hpp"

#include <algorithm>

#include <stb_image_write.h>

namespace ink {

glm::u8vec4 Image::pixel(int x, int y) const {
  // In a picture 10 wide, pixel (3, 2) starts at byte (2 * 10 + 3) * 4 = 92.
  const std::size_t i = (static_cast<std::size_t>(y) * width + x) * 4;
  return {rgba[i], rgba[i + 1], rgba[i + 2], rgba[i + 3]};
}

void Image::flipRows() {
  const std::size_t stride = static_cast<std::size_t>(width) * 4;
  // Swaps rows from the outside in; the middle row of an odd height stays put.
  for (int top = 0, bottom = height - 1; top < bottom; ++top, --bottom)
    std::swap_ranges(rgba.begin() + top * stride, rgba.begin() + (top + 1) * stride, rgba.begin() + bottom * stride);
}

bool writePng(const Image& image, const std::filesystem::path& file, std::string& error) {
  if (image.width <= 0 || image.height <= 0 || image.rgba.size() != std::size_t(image.width) * image.height * 4) {
    error = "no picture to write";
    return false;
  }
  if (file.has_parent_path()) {
    std::error_code ec;
    // A failure here is not reported by itself: the write below then fails.
    std::filesystem::create_directories(file.parent_path(), ec);
  }
  if (!stbi_write_png(file.string().c_str(), image.width, image.height, 4, image.rgba.data(), image.width * 4)) {
    error = "cannot write " + file.string();
    return false;
  }
  return true;
}

}  // namespace ink
