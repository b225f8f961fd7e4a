#pragma once
// Triangles filling flat outlines (concave ones and holes included), by the GLU tessellator.
#include <cstdint>
#include <vector>

#include <glm/vec2.hpp>

namespace ink::meshlib {

struct PolygonFill {
  std::vector<glm::vec2> points;    // the contours' points in order, then any the tessellator added
  std::vector<uint32_t> triangles;  // index triples, counter-clockwise
};

// Fills the inside of `contours` by the odd rule (a contour inside another is a hole). Throws
// std::invalid_argument when the outlines cannot be filled.
PolygonFill fillPolygon(const std::vector<std::vector<glm::vec2>>& contours);

// Twice the signed area: positive for counter-clockwise outlines.
float signedArea2(const std::vector<glm::vec2>& contour);

}  // namespace ink::meshlib
