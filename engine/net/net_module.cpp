/*
 * Fetches the engine's TrophyClient service and starts it, by default with settings loaded from
 * file and environment.
 */
#include "engine/net/net_module.hpp"

namespace ink {

void installNetModule(Engine& engine) { installNetModule(engine, net::TrophyClientSettings::fromEnvironment()); }

void installNetModule(Engine& engine, net::TrophyClientSettings settings) {
  engine.service<net::TrophyClient>().start(engine, std::move(settings));
}

}  // namespace ink
