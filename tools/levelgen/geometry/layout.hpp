#pragma once
// Where the walls are: each room's four wall sides with their thickness and the holes cut into them, and each
// opening placed on the wall it goes through. Problems (rooms that overlap, openings off a shared wall) are
// reported as findings; the layout then leaves the faulty part out.
#include <array>
#include <string>
#include <vector>

#include "tools/levelgen/check/findings.hpp"
#include "tools/levelgen/description/level.hpp"

namespace levelgen {

struct WallCut {
  Range along, y;
  std::string opening;
  bool backed = false;  // an opening of one room: closed behind by a shallow recess
};

struct WallSide {
  Side side = Side::North;
  int alongAxis = 0;     // 0: the wall runs along x (north, south); 2: along z (east, west)
  int normalAxis = 2;
  float plane = 0;       // coordinate of the inner face on the normal axis
  float outward = 1;     // +1 or -1: the direction away from the room
  Range along, y;
  float thickness = 0.2f;
  std::vector<WallCut> cuts;

  // A point on the wall: `along` the run, at height `y`, `depth` metres into the wall from the inner face.
  glm::vec3 point(float along, float y, float depth) const;
  glm::vec3 inward() const;
};

struct RoomLayout {
  const Room* room = nullptr;
  std::array<WallSide, 4> sides;  // north, south, east, west
  float floorSlab = 0.2f, ceilingSlab = 0.2f;
};

struct OpeningLayout {
  const Opening* opening = nullptr;
  int roomA = -1, roomB = -1;  // roomB -1 for a one-room opening
  Side sideA = Side::North;
  Range along, y;
  float depth = 0.2f;           // through the wall
  glm::vec3 bottomCentre{0};    // middle of the wall thickness, at the sill
  glm::vec3 towardB{0, 0, 1};   // horizontal unit normal from room A's side to room B's
  float yawTowardB = 0;         // degrees about Y that turn +Z to `towardB`
};

struct Layout {
  std::vector<RoomLayout> rooms;
  std::vector<OpeningLayout> openings;
  const OpeningLayout* findOpening(const std::string& id) const;
  int roomIndex(const std::string& id) const;
  // The room whose box holds `p` (inside its walls, floor to ceiling), -1 for none.
  int roomAt(const glm::vec3& p, float margin = 0.05f) const;
};

Layout planLayout(const Level& level, Findings& findings);

// Degrees about Y that turn +Z to the horizontal direction `d`.
float yawOf(const glm::vec3& d);

}  // namespace levelgen
