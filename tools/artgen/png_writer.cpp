/*
 * Turns a float canvas into PNG bytes in memory and passes them to writeOutputFile. Encoding
 * finishes before the file is touched, so a failed encode throws and leaves the old file alone.
 */
#include "tools/artgen/png_writer.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <vector>

#include <stb_image_write.h>

#include "tools/toolkit/output_file.hpp"

namespace ink::tools {

namespace {

// Clamping comes first, so 1.2 becomes 255 instead of overflowing the byte; 0.5 gives 127.5, which
// rounds to 128.
uint8_t toByte(float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

}  // namespace

std::string encodePng(const Canvas& canvas, bool withAlpha) {
  const int comp = withAlpha ? 4 : 3;
  std::vector<uint8_t> bytes;
  bytes.reserve(static_cast<size_t>(canvas.width()) * canvas.height() * comp);
  for (int y = 0; y < canvas.height(); ++y)
    for (int x = 0; x < canvas.width(); ++x) {
      const Color& c = canvas.at(x, y);
      bytes.push_back(toByte(c.r));
      bytes.push_back(toByte(c.g));
      bytes.push_back(toByte(c.b));
      if (withAlpha) bytes.push_back(toByte(c.a));
    }
  std::string out;
  // This is a global of stb_image_write, so it also applies to later PNG writes in the process.
  stbi_write_png_compression_level = 9;
  // The encoder hands its output to the callback, which appends it to out through the context
  // pointer. The last argument is the row stride in bytes; rows are packed without padding.
  const int ok = stbi_write_png_to_func(
      [](void* context, void* data, int size) { static_cast<std::string*>(context)->append(static_cast<char*>(data), static_cast<size_t>(size)); },
      &out, canvas.width(), canvas.height(), comp, bytes.data(), canvas.width() * comp);
  if (!ok) throw std::runtime_error("the PNG encoder failed");
  return out;
}

bool writePngFile(const std::filesystem::path& path, const Canvas& canvas, bool withAlpha) {
  return writeOutputFile(path, encodePng(canvas, withAlpha));
}

}  // namespace ink::tools
