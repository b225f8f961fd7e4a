/*
 * Turns decimal text into an int.
 */
#include "framework/core/qel_extensions.hpp"

#include <cstdint>

namespace QEL::Core {

int QELExtensions::ParseInt(std::string_view text) {
  // Unsigned because signed overflow would be undefined; empty text leaves 0.
  uint32_t value = 0;
  for (char c : text) value = value * 10u + static_cast<uint32_t>(c - '0');
  return static_cast<int>(value);
}

}  // namespace QEL::Core
