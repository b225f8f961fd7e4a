#pragma once
// PNG encoding through stb_image_write, at its strongest compression.
#include <filesystem>
#include <string>

#include "tools/artgen/canvas.hpp"

namespace ink::tools {

// 8-bit RGB, or RGBA when `withAlpha`; channels are rounded, not dithered, so output is stable.
std::string encodePng(const Canvas& canvas, bool withAlpha);
// False when the file already held exactly these bytes.
bool writePngFile(const std::filesystem::path& path, const Canvas& canvas, bool withAlpha);

}  // namespace ink::tools
