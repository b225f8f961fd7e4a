#pragma once
// The action kinds of a beat by their key in a beats file, each with its reader.
#include <optional>
#include <string_view>

#include "game/autoplay/beat.hpp"
#include "game/autoplay/beat_fields.hpp"

namespace autoplay {

// Every action key, in the order the README lists them.
extern const std::string_view kActionKeys[13];

// Reads the action stored under `key` (one of kActionKeys) from `fields`, which is that action's own object.
Action readAction(std::string_view key, BeatFields& fields);

}  // namespace autoplay
