#pragma once
// The whole generated level: the scene file (template instances with overrides, the shell's pieces and colliders,
// the stage controllers, the route) and one model per room.
//
// Scene layout:
//   [Settings]                    ambient light and fog
//   EditorScenePlay               (unless "editorPlay": false) lets the scene start on its own
//   [Level]/<Room>/Geometry/...   model pieces, MeshFilter "Levels/<Scene>/<Room>#<Piece>"
//   [Level]/<Room>/Colliders/...  static boxes: walkable slabs tagged by surface, walls, rails, ramps
//   [Level]/<Room>/<element>      doors, props, lights, triggers and spawn points standing in that room
//   [Stages]/<controller>         one object per controller
//   [Route]/Route_NN              the route's points
//   the player                    at its spawn point
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "tools/levelgen/check/findings.hpp"
#include "tools/levelgen/description/level.hpp"
#include "tools/levelgen/geometry/level_geometry.hpp"
#include "tools/levelgen/scene/content_index.hpp"
#include "tools/levelgen/scene/scene_json.hpp"

namespace levelgen {

struct OutputFile {
  std::string path;  // below the content folder, with extension
  std::string bytes;
};

struct GeneratedLevel {
  std::unique_ptr<const Level> level;  // a copy: the layout and geometry point into it
  Layout layout;
  LevelGeometry geometry;
  SceneJson scene;
  std::vector<glm::vec3> route;   // the route's points, references resolved
  std::vector<OutputFile> files;  // the scene first, then the room models in room order
};

// Plans, builds and writes out a level in memory. Problems go to `findings`; with any, the outputs are incomplete
// and must not be written.
GeneratedLevel generateLevel(const Level& level, const ContentIndex& content, Findings& findings);

// Where a level's files go.
std::string scenePath(const Level& level);
std::string roomModelPath(const Level& level, const Room& room);  // with ".glb"
// The resource path of one piece of a room's model ("Levels/<Scene>/<Room>#<Piece>").
std::string pieceResource(const Level& level, const Room& room, const std::string& piece);

}  // namespace levelgen
