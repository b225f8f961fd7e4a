#pragma once
// The level's own route: the children of a root object named "[Route]" in the scene being played, in order. Level
// files place them along the way a player must walk; the bot plans over them where it cannot walk straight.
#include <vector>

#include <glm/vec3.hpp>

namespace autoplay {

inline constexpr const char* kRouteRoot = "[Route]";

std::vector<glm::vec3> routePoints();

}  // namespace autoplay
