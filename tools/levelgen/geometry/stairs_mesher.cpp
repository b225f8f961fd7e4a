// A straight flight: solid steps to look at, and for walking one smooth ramp through the middle of the risers
// (the player glides instead of bumping up every step) plus the top step, all tagged for stair footsteps.
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/math/mathf.hpp"
#include "tools/levelgen/geometry/level_geometry.hpp"
#include "tools/levelgen/geometry/surface_grid.hpp"

namespace levelgen {

namespace {
constexpr float kRampThickness = 0.1f;
constexpr float kStepHeight = 0.18f;
}  // namespace

// Equal x and z differences choose z. A given step count wins; otherwise the height is rounded to
// whole steps and the rise adjusted to fit: a height of 3 gives 17 steps of about 0.176. The lower
// bound of one keeps the divisions defined.
StepPlan planSteps(const Stairs& s) {
  StepPlan p;
  const glm::vec3 d = s.to - s.from;
  p.axis = std::fabs(d.x) > std::fabs(d.z) ? 0 : 2;
  p.sign = d[p.axis] < 0 ? -1.0f : 1.0f;
  const float height = d.y;
  p.count = s.steps > 0 ? s.steps : std::max(1, int(std::lround(height / kStepHeight)));
  p.rise = height / float(p.count);
  p.run = std::fabs(d[p.axis]) / float(p.count);
  return p;
}

void meshStairs(const Stairs& s, const Room& room, RoomGeometry& out) {
  const StepPlan p = planSteps(s);
  const int side = p.axis == 0 ? 2 : 0;
  MeshBuilder mesh("Stairs_" + s.origin.id);
  const std::string& material = s.material.empty() ? room.materials.floor : s.material;
  const Shade shade = [&](const glm::vec3& q) { return 0.75f + 0.25f * grime(q); };
  for (int i = 0; i < p.count; ++i) {
    // Each step is a box from the foot of the flight up to its own tread, so the third step at a
    // rise of 0.18 is 0.54 tall. The corners are sorted by min and max because the sign may be
    // negative.
    glm::vec3 a = s.from, b = s.from;
    a[p.axis] += p.sign * p.run * float(i);
    b[p.axis] += p.sign * p.run * float(i + 1);
    a[side] -= s.width * 0.5f;
    b[side] += s.width * 0.5f;
    b.y = s.from.y + p.rise * float(i + 1);
    emitBox(mesh, material, glm::min(a, b), glm::max(a, b), shade);
  }
  addPiece(out, std::move(mesh), surfaceTag(s.surface));
}

void addCollidersOfStairs(const Stairs& s, int room, LevelGeometry& out, Findings& findings) {
  const glm::vec3 d = s.to - s.from;
  const StepPlan p = planSteps(s);
  const int side = p.axis == 0 ? 2 : 0;
  // Returns before anything is added, so a slanting flight leaves neither a ramp nor a top step.
  if (std::fabs(d[side]) > 0.01f) {
    findings.add(s.origin.id, "stairs-axis", "a flight climbs along x or z (its ends differ in both)");
    return;
  }
  const float length = std::fabs(d[p.axis]);
  glm::vec3 axis(0);
  axis[p.axis] = p.sign;
  // Both ends lie on the line with slope rise over run. Ten steps of 0.18 by 0.28 start 0.09 up
  // and climb 1.71 over 2.66, reaching full height half a run before the end.
  const glm::vec3 start = s.from + glm::vec3(0, p.rise * 0.5f, 0);
  const glm::vec3 end = s.from + axis * (length - p.run * 0.5f) + glm::vec3(0, d.y, 0);
  const glm::vec3 slope = glm::normalize(end - start);
  // The left-handed look-at turns +Z onto the slope, which is why the ramp's length goes into
  // size.z.
  const glm::quat turn = glm::quatLookAtLH(slope, glm::vec3(0, 1, 0));
  const glm::vec3 up = turn * glm::vec3(0, 1, 0);
  SlopedCollider ramp;
  ramp.name = "Ramp_" + s.origin.id;
  // Lowered by half the thickness so that the upper face, not the middle of the box, lies on the
  // walking line.
  ramp.centre = (start + end) * 0.5f - up * (kRampThickness * 0.5f);
  ramp.size = {s.width, kRampThickness, glm::length(end - start)};
  ramp.euler = ink::quat::toEuler(turn);
  ramp.tag = surfaceTag(s.surface);
  ramp.room = room;
  out.ramps.push_back(ramp);
  // The top step is flat: it carries the player onto the landing.
  glm::vec3 a = s.to - axis * p.run, b = s.to;
  // One run deep and level with the landing, so the ramp meets it at its middle.
  a[side] -= s.width * 0.5f;
  b[side] += s.width * 0.5f;
  a.y = s.to.y - kRampThickness;
  out.boxes.push_back({Box{glm::min(a, b), glm::max(a, b)}, ColliderKind::Stairs, surfaceTag(s.surface), room});
}

}  // namespace levelgen
