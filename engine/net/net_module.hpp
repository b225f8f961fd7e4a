#pragma once
// Installs the trophy service client into an engine.
#include "engine/app/engine.hpp"
#include "engine/net/trophy_client.hpp"

namespace ink {

// Reads the player's credentials from the config dir and the environment, and signs in when there are any.
void installNetModule(Engine& engine);
void installNetModule(Engine& engine, net::TrophyClientSettings settings);

}  // namespace ink
