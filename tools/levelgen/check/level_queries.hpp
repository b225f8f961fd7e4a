#pragma once
// Geometry questions the rules ask of a generated level: lines of sight, floor heights, trigger volumes, the route.
#include <optional>

#include "tools/levelgen/check/rule.hpp"

namespace levelgen {

float horizontalDistance(const glm::vec3& a, const glm::vec3& b);
// The horizontal distance from a point to a box (0 inside it).
float horizontalDistance(const glm::vec3& p, const Box& box);
// A trigger's volume: its box collider's size at its world position.
std::optional<Box> volumeOf(const TreeNode& node);
// Whether the segment passes none of the shell's walls, rails and ceilings.
bool clearLine(const LevelGeometry& g, const glm::vec3& a, const glm::vec3& b);
// Whether `p` stands on a floor, balcony or top of a flight of the level (within `tolerance` in height).
bool onFloor(const Level& level, const glm::vec3& p, float tolerance = 0.05f);
// The route point nearest to `p` (horizontal distance), with that distance; -1 when the route is empty.
std::pair<int, float> nearestRoutePoint(const std::vector<glm::vec3>& route, const glm::vec3& p);
// The route's length from point i to point j.
float routeLength(const std::vector<glm::vec3>& route, int i, int j);

}  // namespace levelgen
