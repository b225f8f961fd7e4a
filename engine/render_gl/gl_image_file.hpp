#pragma once
// Image files decoded for upload (internal to the GL renderer): RGBA8 with the bottom row first, as GL textures
// and the engine's texture coordinates (origin bottom-left) take them.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace ink::gl {

struct DecodedImage {
  int width = 0, height = 0;
  std::vector<uint8_t> rgba;
};

// Empty with `error` holding the decoder's reason when the file is missing or not a readable PNG or JPEG.
std::optional<DecodedImage> decodeImageFile(const std::filesystem::path& file, std::string& error);

}  // namespace ink::gl
