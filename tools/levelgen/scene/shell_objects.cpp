// The shell's scene objects: one renderer per model piece, one static box per merged collider.
#include "tools/levelgen/scene/shell_objects.hpp"

#include <map>

namespace levelgen {

namespace {

// The centre and rotation go on the object and the size on its BoxCollider, so a sloped box is
// turned by its object's pose. An empty tag leaves the "tag" entry out altogether.
SceneJson boxObject(const std::string& name, const std::string& tag, const glm::vec3& centre, const glm::vec3& size,
                    const glm::vec3& euler) {
  SceneJson o = object(name);
  if (!tag.empty()) o["tag"] = tag;
  setPose(o, centre, euler);
  SceneJson box = SceneJson::object();
  box["type"] = "BoxCollider";
  box["m_Size"] = vec(size);
  o["components"] = SceneJson::array({box});
  return o;
}

}  // namespace

// Children keep the order of the pieces and take their mesh's name, which also goes into the mesh
// reference. No pose is written for them.
SceneJson geometryObject(const Level& level, const Room& room, const RoomGeometry& g) {
  SceneJson group = object("Geometry");
  SceneJson children = SceneJson::array();
  for (const Piece& p : g.pieces) {
    SceneJson o = object(p.mesh);
    if (!p.tag.empty()) o["tag"] = p.tag;
    SceneJson filter = SceneJson::object(), renderer = SceneJson::object();
    filter["type"] = "MeshFilter";
    filter["mesh"] = pieceResource(level, room, p.mesh);
    renderer["type"] = "MeshRenderer";
    renderer["materials"] = p.materials;
    o["components"] = SceneJson::array({filter, renderer});
    children.push_back(std::move(o));
  }
  group["children"] = std::move(children);
  return group;
}

SceneJson collidersObject(const LevelGeometry& g, int room) {
  SceneJson group = object("Colliders");
  SceneJson children = SceneJson::array();
  // Numbering is separate for each kind and starts again at 0 in every call. Boxes of other rooms
  // are skipped before the counter moves, so a room's two boxes of kind K are K_0 and K_1 wherever
  // they stand in the list.
  std::map<std::string, int> counts;
  for (const ColliderBox& b : g.boxes) {
    if (b.room != room) continue;
    const std::string kind = colliderKindName(b.kind);
    children.push_back(boxObject(kind + "_" + std::to_string(counts[kind]++), b.tag, b.box.centre(), b.box.size(),
                                 glm::vec3(0)));
  }
  // Ramps bring their own name and rotation, unlike the merged boxes above, which get a zero
  // rotation.
  for (const SlopedCollider& r : g.ramps)
    if (r.room == room) children.push_back(boxObject(r.name, r.tag, r.centre, r.size, r.euler));
  group["children"] = std::move(children);
  return group;
}

}  // namespace levelgen
