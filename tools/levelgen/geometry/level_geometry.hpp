#pragma once
// The built shell of a level: one model per room (its floor, wall, ceiling, balcony and stair pieces, each small
// enough that its nearest lamps light it) and the static colliders, merged into as few boxes as the shapes allow.
#include <string>
#include <vector>

#include "tools/levelgen/geometry/layout.hpp"
#include "tools/meshlib/mesh_builder.hpp"
#include "tools/levelgen/geometry/shapes.hpp"

namespace levelgen {

// What a collider is for: walkable slabs (the navigation input), walls and rails (obstacles).
enum class ColliderKind { Floor, Ceiling, Wall, Threshold, Balcony, Rail, Stairs };
const char* colliderKindName(ColliderKind k);
bool isWalkable(ColliderKind k);

struct ColliderBox {
  Box box;
  ColliderKind kind = ColliderKind::Wall;
  std::string tag;
  int room = 0;
};

// A box turned about a horizontal axis (stair ramps).
struct SlopedCollider {
  std::string name;
  glm::vec3 centre{0}, size{1}, euler{0};
  std::string tag;
  int room = 0;
};

struct Piece {
  std::string mesh;
  std::vector<std::string> materials;  // one per slot, in slot order
  std::string tag;                     // "Stairs" on steps, else empty
};

struct RoomGeometry {
  std::vector<ink::meshlib::MeshBuilder> meshes;  // one per piece, in piece order
  std::vector<Piece> pieces;
};

// The bytes of a room's model: one node per piece, named like it.
std::string encodeRoomModel(const RoomGeometry& room);

struct LevelGeometry {
  std::vector<RoomGeometry> rooms;  // parallel to the layout's rooms
  std::vector<ColliderBox> boxes;
  std::vector<SlopedCollider> ramps;
};

// Adds a finished mesh as a piece of the room (nothing when it is empty).
void addPiece(RoomGeometry& room, ink::meshlib::MeshBuilder mesh, const std::string& tag);

LevelGeometry buildGeometry(const Level& level, const Layout& layout, Findings& findings);

// Pieces of the model (one list per room), built by the meshers.
void meshWalls(const Level& level, const Layout& layout, size_t room, RoomGeometry& out);
void meshFloors(const Level& level, const Layout& layout, size_t room, RoomGeometry& out);
void meshDecorations(const Layout& layout, size_t room, RoomGeometry& out);
void meshStairs(const Stairs& stairs, const Room& room, RoomGeometry& out);
void addCollidersOfRoom(const Layout& layout, size_t room, std::vector<ColliderBox>& out);
void addCollidersOfOpenings(const Layout& layout, std::vector<ColliderBox>& out);
// The ramp and the top step of a flight; `findings` hears of flights that do not run along x or z.
void addCollidersOfStairs(const Stairs& stairs, int room, LevelGeometry& out, Findings& findings);

// The railing runs of a balcony: its edges away from the walls, with gaps where flights arrive.
std::vector<std::pair<glm::vec3, glm::vec3>> balconyRails(const Room& room, const Balcony& balcony,
                                                           const std::vector<Stairs>& stairs);

// Steps of a flight: their count, rise and run.
struct StepPlan {
  int count = 1;
  float rise = 0.18f, run = 0.28f;
  int axis = 2;      // 0 or 2: the horizontal axis the flight climbs along
  float sign = 1;    // +1 or -1 along it
};
StepPlan planSteps(const Stairs& s);

}  // namespace levelgen
