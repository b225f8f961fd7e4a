/*
 * Decodes an image file to four channels per pixel and turns it upside down, so the bottom row
 * comes first; a failed load comes back empty with the decoder's reason.
 */
#include "engine/render_gl/gl_image_file.hpp"

#include <algorithm>
#include <memory>

#include <stb/stb_image.h>

namespace ink::gl {

std::optional<DecodedImage> decodeImageFile(const std::filesystem::path& file, std::string& error) {
  int w = 0, h = 0, channels = 0;
  std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> data(stbi_load(file.c_str(), &w, &h, &channels, 4),
                                                          &stbi_image_free);
  if (!data || w <= 0 || h <= 0) {
    const char* reason = stbi_failure_reason();
    error = reason ? reason : "unreadable image";
    return std::nullopt;
  }
  DecodedImage image{w, h, std::vector<uint8_t>(size_t(w) * size_t(h) * 4)};
  const size_t row = size_t(w) * 4;
  // With h = 3, output row 0 takes source row 2 and output row 2 takes source row 0.
  for (int y = 0; y < h; ++y)  // files store the top row first
    std::copy_n(data.get() + size_t(h - 1 - y) * row, row, image.rgba.begin() + std::ptrdiff_t(size_t(y) * row));
  return image;
}

}  // namespace ink::gl
