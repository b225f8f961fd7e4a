// Decals (posters, signs, stains laid a few millimetres off a surface) and decorative pipes.
#include <cmath>

#include "tools/levelgen/geometry/level_geometry.hpp"
#include "tools/levelgen/geometry/surface_grid.hpp"
#include "tools/meshlib/shapes.hpp"

namespace levelgen {

namespace {

constexpr float kLift = 0.004f;        // off the surface, so the decal wins the depth test
constexpr float kPanelDepth = 0.025f;  // the wainscot stands this far out of the wall

Side sideNamed(const std::string& on) {
  return on == "south" ? Side::South : on == "east" ? Side::East : on == "west" ? Side::West : Side::North;
}

// The plane a decal lies in: centre, its two in-plane axes (turned by its rotation) and its normal.
struct DecalFrame {
  glm::vec3 centre, u, v, normal;
};

DecalFrame frameOf(const RoomLayout& rl, const Decal& d) {
  const Room& r = *rl.room;
  DecalFrame f;
  if (d.on == "floor" || d.on == "ceiling") {
    const bool floor = d.on == "floor";
    f.centre = {d.at.x, floor ? r.y + kLift : r.top() - kLift, d.at.y};
    f.u = {1, 0, 0};
    f.v = {0, 0, floor ? 1.0f : -1.0f};
    f.normal = {0, floor ? 1.0f : -1.0f, 0};
  } else {
    const WallSide& side = rl.sides[size_t(sideNamed(d.on))];
    const bool onPanel = r.wainscot > 0 && d.at.y - d.size.y * 0.5f < r.y + r.wainscot;
    f.normal = side.inward();
    f.centre = side.point(d.at.x, d.at.y, -(onPanel ? kPanelDepth + kLift : kLift));
    // Upright and unmirrored seen from the room: u runs to the right of someone facing the wall (left-handed:
    // facing +z the right is +x, facing +x it is -z).
    const float right = side.side == Side::North || side.side == Side::West ? 1.0f : -1.0f;
    f.u = glm::vec3(0);
    f.u[side.alongAxis] = right;
    f.v = {0, 1, 0};
  }
  const float a = d.rotation * 3.14159265f / 180.0f;
  const glm::vec3 u = f.u * std::cos(a) + f.v * std::sin(a), v = f.v * std::cos(a) - f.u * std::sin(a);
  f.u = u;
  f.v = v;
  return f;
}

void meshDecal(const RoomLayout& rl, const Decal& d, size_t index, RoomGeometry& out) {
  const DecalFrame f = frameOf(rl, d);
  MeshBuilder mesh("Decal_" + std::to_string(index));
  mesh.material(d.material);
  const glm::vec3 hu = f.u * (d.size.x * 0.5f), hv = f.v * (d.size.y * 0.5f);
  auto vertex = [&](const glm::vec3& p, glm::vec2 uv) {
    ink::meshlib::Vertex x;
    x.position = p;
    x.normal = f.normal;
    x.uv = uv;
    const float s = 0.8f + 0.2f * grime(p);
    x.color = {s, s, s, 1};
    return mesh.vertex(x);
  };
  const uint32_t a = vertex(f.centre - hu - hv, {0, 0}), b = vertex(f.centre + hu - hv, {1, 0}),
                 c = vertex(f.centre + hu + hv, {1, 1}), e = vertex(f.centre - hu + hv, {0, 1});
  // Counter-clockwise seen from the normal's side.
  if (glm::dot(glm::cross(f.u, f.v), f.normal) >= 0) {
    mesh.triangle(a, b, c);
    mesh.triangle(a, c, e);
  } else {
    mesh.triangle(a, c, b);
    mesh.triangle(a, e, c);
  }
  addPiece(out, std::move(mesh), "");
}

void meshPipe(const Pipe& p, size_t index, RoomGeometry& out) {
  MeshBuilder mesh("Pipe_" + std::to_string(index));
  mesh.material(p.material);
  ink::meshlib::TubeSpec spec;
  spec.path = p.path;
  spec.radius = p.radius;
  spec.sides = 12;
  spec.bendRadius = p.radius * 3;
  ink::meshlib::addTube(mesh, spec);
  for (auto& slot : mesh.primitives())
    for (auto& v : slot.vertices) {
      const float s = 0.7f + 0.3f * grime(v.position);
      v.color = {s, s, s, 1};
    }
  addPiece(out, std::move(mesh), "");
}

}  // namespace

void meshDecorations(const Layout& layout, size_t room, RoomGeometry& out) {
  const RoomLayout& rl = layout.rooms[room];
  for (size_t i = 0; i < rl.room->decals.size(); ++i) meshDecal(rl, rl.room->decals[i], i, out);
  for (size_t i = 0; i < rl.room->pipes.size(); ++i) meshPipe(rl.room->pipes[i], i, out);
}

}  // namespace levelgen
