#pragma once
// The 32 named layers of objects (render and physics filtering) and masks of them.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace ink {

struct LayerMask {
  uint32_t value = 0;
  constexpr bool contains(int layer) const { return layer >= 0 && layer < 32 && (value >> layer) & 1u; }
  static constexpr LayerMask everything() { return {0xffffffffu}; }
  // The mask of the named layers; unknown names are ignored.
  static LayerMask getMask(std::initializer_list<std::string_view> names);
  friend constexpr bool operator==(LayerMask a, LayerMask b) { return a.value == b.value; }
};

namespace layers {
// The layer index of a name, or -1.
int nameToLayer(std::string_view name);
// The name of a layer index, or "" when unnamed.
const std::string& layerToName(int layer);
// Names (or renames) a layer slot; the built-in slots 0-4 keep their names.
void define(int layer, std::string name);
constexpr int kDefault = 0;
constexpr int kIgnoreRaycast = 2;
}  // namespace layers

}  // namespace ink
