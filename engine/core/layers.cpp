/*
 * Keeps one table of 32 layer names, which serves lookups in both directions, mask building and
 * renaming.
 */
#include "engine/core/layers.hpp"

#include <array>

namespace ink {

namespace {
std::array<std::string, 32>& names() {
  // Slots not assigned here stay empty, which marks them as unnamed.
  static std::array<std::string, 32> table = [] {
    std::array<std::string, 32> t;
    t[0] = "Default";
    t[1] = "TransparentFX";
    t[2] = "Ignore Raycast";
    t[4] = "Water";
    t[5] = "UI";
    return t;
  }();
  return table;
}
}  // namespace

LayerMask LayerMask::getMask(std::initializer_list<std::string_view> layerNames) {
  LayerMask mask;
  // "Water" and "UI" are layers 4 and 5, giving 16 | 32 = 48.
  for (std::string_view n : layerNames)
    if (int l = layers::nameToLayer(n); l >= 0) mask.value |= 1u << l;
  return mask;
}

namespace layers {
int nameToLayer(std::string_view name) {
  // Without this check an empty name would match the first unnamed slot.
  if (name.empty()) return -1;
  const auto& t = names();
  for (int i = 0; i < 32; ++i)
    if (t[static_cast<size_t>(i)] == name) return i;
  return -1;
}

const std::string& layerToName(int layer) {
  static const std::string none;
  return layer >= 0 && layer < 32 ? names()[static_cast<size_t>(layer)] : none;
}

void define(int layer, std::string name) {
  // Slots 0, 1, 2, 4 and 5 are fixed; 3 and 6 to 31 can be named.
  if (layer < 0 || layer >= 32 || layer == 0 || layer == 1 || layer == 2 || layer == 4 || layer == 5) return;
  names()[static_cast<size_t>(layer)] = std::move(name);
}
}  // namespace layers

}  // namespace ink
