#pragma once
#include "tools/levelgen/scene/scene_builder.hpp"

namespace levelgen {

// "<Room>/Geometry": a MeshFilter and MeshRenderer per piece of the room's model.
SceneJson geometryObject(const Level& level, const Room& room, const RoomGeometry& geometry);
// "<Room>/Colliders": the merged boxes and ramps that belong to the room.
SceneJson collidersObject(const LevelGeometry& geometry, int room);

}  // namespace levelgen
