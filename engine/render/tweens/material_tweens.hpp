#pragma once
// Tweens of a material's named colour and float properties. Each tween's target is the material, so
// tween::killTarget(material) stops them and a material that goes away ends them quietly. Tween a renderer's own
// instance (Renderer::material()): a shared asset changes every renderer that draws with it.
#include <string_view>

#include <glm/vec4.hpp>

#include "engine/render/material.hpp"
#include "engine/tween/tween.hpp"

namespace ink::tween {

// "_Color".
Tween color(Material& material, const glm::vec4& color, float duration);
Tween color(Material& material, std::string_view property, const glm::vec4& color, float duration);
Tween floatValue(Material& material, std::string_view property, float value, float duration);

}  // namespace ink::tween
