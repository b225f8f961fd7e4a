#pragma once
// Which lights shade an object per pixel: the strongest few at the object's box. Fill rate bounds a software
// rasteriser, so each object gets at most kMaxPixelLights (internal to the GL renderer).
#include <array>
#include <vector>

#include "engine/render/bounds.hpp"

namespace ink {
class Light;
}

namespace ink::gl {

inline constexpr int kMaxPixelLights = 2;

struct LightChoice {
  std::array<const Light*, kMaxPixelLights> lights{};
  int count = 0;
};

// How much of `light` reaches the nearest point of `box`, scaled by its brightness.
float lightInfluence(const Light& light, const Bounds& box);
LightChoice chooseLights(const std::vector<Light*>& lights, const Bounds& box);

}  // namespace ink::gl
