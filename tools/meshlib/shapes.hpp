#pragma once
// Parametric shapes, each built around its own origin into a MeshBuilder's current slot with normals and UVs in
// metres along its surface. Place them with MeshBuilder::append(shape, transform).
#include <span>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "tools/meshlib/mesh_builder.hpp"

namespace ink::meshlib {

// A box of `size` centred on the origin; `bevel` > 0 cuts every edge at 45 degrees that far in (clamped to just
// under half the smallest side).
void addBox(MeshBuilder& mesh, const glm::vec3& size, float bevel = 0.0f);

// Turns a profile of (radius, y) points about the Y axis. Profile corners sharper than `creaseDegrees` stay hard;
// points on the axis close the shape. `closed` joins the last point back to the first (a torus's circle).
struct LatheSpec {
  std::vector<glm::vec2> profile;
  int segments = 16;
  bool closed = false;
  float creaseDegrees = 40.0f;
  float sweepDegrees = 360.0f;  // less than a full turn leaves the ends open
};
void addLathe(MeshBuilder& mesh, const LatheSpec& spec);

// Y-axis cylinder from y = 0 to `height` (a cone or frustum when the radii differ), capped at both ends.
void addCylinder(MeshBuilder& mesh, float radius, float height, int segments = 16, float topRadius = -1.0f,
                 bool caps = true);
// Ring about the Y axis in the XZ plane.
void addTorus(MeshBuilder& mesh, float majorRadius, float minorRadius, int segments = 24, int sides = 10);

// A round tube along a polyline; inner corners are rounded with arcs of `bendRadius` (clamped to the segments).
struct TubeSpec {
  std::vector<glm::vec3> path;
  float radius = 0.05f;
  int sides = 10;
  float bendRadius = 0.0f;
  int bendSegments = 6;
  bool caps = true;
};
void addTube(MeshBuilder& mesh, const TubeSpec& spec);

// A profile of (out, up) points swept along a polyline, mitred at corners: mouldings, skirting, rails. "Out" is to
// the right of the direction of travel seen from above (+Y); `up` is the world's Y unless the path is vertical.
struct SweepSpec {
  std::vector<glm::vec2> profile;
  std::vector<glm::vec3> path;
  bool closedProfile = false;
  bool closedPath = false;
  float creaseDegrees = 40.0f;
  bool caps = true;  // close the ends of a closed profile on an open path
};
void addSweep(MeshBuilder& mesh, const SweepSpec& spec);

// Flat outlines in the XY plane (the first contour the outside, further ones holes, any winding) extruded from
// z = -depth/2 to +depth/2 with both faces filled: panels, frames, signs, cut-out figures. depth 0 gives one
// double-sided face.
void addPrism(MeshBuilder& mesh, const std::vector<std::vector<glm::vec2>>& contours, float depth);

}  // namespace ink::meshlib
