/*
 * Gives each footstep surface a fixed number and pairs it with a text name through the engine's
 * EnumNames template.
 */
#pragma once
// The surfaces a footstep can sound on.
#include <cstdint>
#include <utility>

#include "engine/scene/field_codecs.hpp"

enum class FootstepTypes : int32_t { NONE = 0, WOOD = 1, INK = 2, WOOD_STAIRS = 3, INK_STAIRS = 4, INK_DEEP = 5 };

template <>
struct ink::EnumNames<FootstepTypes> {
  // A value added to the enum needs its own row here.
  static constexpr std::pair<const char*, FootstepTypes> values[] = {
      {"NONE", FootstepTypes::NONE},         {"WOOD", FootstepTypes::WOOD},
      {"INK", FootstepTypes::INK},           {"WOOD_STAIRS", FootstepTypes::WOOD_STAIRS},
      {"INK_STAIRS", FootstepTypes::INK_STAIRS}, {"INK_DEEP", FootstepTypes::INK_DEEP}};
};
