#pragma once
// A level as its description file states it: rooms, the openings between them, what stands in them and the route
// the player walks. Positions are world metres (left-handed, Y up); nothing here is derived yet.
#include <optional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <nlohmann/json.hpp>

namespace levelgen {

// Where a description element came from, for messages: its id and the JSON pointer of its entry.
struct Origin {
  std::string id;
  std::string pointer;
};

struct Range {
  float min = 0, max = 0;
  float size() const { return max - min; }
  float centre() const { return (min + max) * 0.5f; }
  bool contains(float v, float margin = 0) const { return v >= min - margin && v <= max + margin; }
};

// An axis-aligned rectangle on the floor plan (x and z).
struct Rect {
  Range x, z;
  float area() const { return x.size() * z.size(); }
};

enum class Surface { Wood, Ink, DeepInk, Stairs };

struct RoomMaterials {
  std::string floor, wall, ceiling, wainscot, trim, pool;
};

struct Balcony {
  Rect area;
  float y = 0;           // top of its floor
  float thickness = 0.2f;
  float rail = 1.0f;      // railing height, 0 for none
};

// A pool of ink on the floor: drawn as a rounded puddle filling the rectangle, walked on with its surface's footsteps.
struct Pool {
  Rect area;
  Surface surface = Surface::Ink;
};

// A picture or stain laid on a surface of the room: a wall (by side), the floor or the ceiling. Its texture covers it
// once (UVs 0 to 1), so posters and signs show whole.
struct Decal {
  std::string on = "north";  // "north", "south", "east", "west", "floor", "ceiling"
  glm::vec2 at{0};           // walls: along the wall and height; floor and ceiling: x and z
  glm::vec2 size{1};
  float rotation = 0;        // degrees, turning the decal in its surface
  std::string material;
};

// A pipe run along the room (decoration: no collider), a round tube with bent corners.
struct Pipe {
  std::vector<glm::vec3> path;
  float radius = 0.05f;
  std::string material;
};

struct Room {
  Origin origin;
  Rect box;
  float y = 0;            // floor top
  float height = 3.2f;    // floor to ceiling
  Surface surface = Surface::Wood;
  RoomMaterials materials;
  float wainscot = 1.0f;  // panelling height, 0 for none
  bool trim = true;        // skirting, chair rail and crown moulding
  bool ceiling = true;
  std::vector<Rect> floorHoles, ceilingHoles;
  std::vector<Balcony> balconies;
  std::vector<Pool> pools;
  std::vector<Decal> decals;
  std::vector<Pipe> pipes;
  float top() const { return y + height; }
};

enum class Side { North, South, East, West };  // the room's wall facing +z, -z, +x, -x

struct Opening {
  Origin origin;
  std::vector<std::string> rooms;    // one (a recess or window in that room's wall) or two
  std::optional<Side> side;          // for a single room
  float at = 0;                      // centre along the wall
  float width = 1.1f, height = 2.2f;
  std::optional<float> y;            // bottom; default the higher of the rooms' floors
};

// Component field overrides of a template instance or a plain object: "[Child/Path/]Type" -> fields.
struct FieldOverrides {
  std::vector<std::pair<std::string, nlohmann::json>> entries;
  std::string pointer;
};

// Hung on a room's wall: the object's +Z turned out of the wall into the room, standing on the wall's face (on the
// wainscot's face below its top), `out` metres further into the room.
struct WallMount {
  std::string room;
  Side side = Side::North;
  float along = 0, height = 0, out = 0;
  std::string pointer;
};

struct Placement {
  glm::vec3 at{0};
  glm::vec3 rotation{0};  // Euler degrees (with a wall mount: added to the turn that faces the room)
  glm::vec3 scale{1};
  std::optional<WallMount> wall;
};

struct Door {
  Origin origin;
  std::string opening, template_, opens;  // opens: the room the leaf swings into
  bool hingeRight = false;
  bool gate = false;                     // a gate slides up into the wall above its opening instead of swinging
  FieldOverrides fields;
};

struct Stairs {
  Origin origin;
  glm::vec3 from{0}, to{0};  // bottom and top edge centres
  float width = 1.2f;
  int steps = 0;             // 0: about 0.18 m a step
  std::string material;
  Surface surface = Surface::Stairs;
};

struct Prop {
  Origin origin;
  std::string template_, opening, parent;  // parent: "@id" or "@id#Child/Path"
  std::string name;                        // defaults to the id
  Placement place;
  FieldOverrides fields;
  std::string tag, layer;
  std::optional<bool> active;
};

enum class TriggerPreset { Once, Repeat, InkWater };

struct Trigger {
  Origin origin;
  glm::vec3 centre{0}, size{1};
  TriggerPreset preset = TriggerPreset::Once;
  bool active = true;
  std::string template_;
  FieldOverrides fields;
};

struct Flicker {
  std::string wave = "NOISE";
  float base = 1, amplitude = 0.2f, phase = 0, frequency = 1;
};

struct Lamp {
  Origin origin;
  std::string template_;
  Placement place;
  std::optional<glm::vec4> color;
  std::optional<float> intensity, range;
  std::optional<Flicker> flicker;
  FieldOverrides fields;
};

enum class SpawnKind { Player, Warp, Pose, Puddle };

struct Spawn {
  Origin origin;
  SpawnKind kind = SpawnKind::Pose;
  std::string template_;
  Placement place;
  FieldOverrides fields;
};

struct Controller {
  Origin origin;
  std::string type;
  nlohmann::json fields = nlohmann::json::object();
};

struct RoutePoint {
  std::string ref;  // "@id" when the point is an element's position
  glm::vec3 at{0};
  std::string pointer;
};

struct Atmosphere {
  glm::vec4 ambient{0.22f, 0.20f, 0.18f, 1.0f};
  bool fog = true;
  glm::vec4 fogColor{0.09f, 0.07f, 0.05f, 1.0f};
  float fogDensity = 0.06f;
};

struct DefaultTemplates {
  std::string player = "GamePlay/Characters/Player/PlayerController";
  std::string trigger, light;
};

struct Level {
  std::string file;   // the description's path, for messages
  std::string scene;  // output name: Scenes/<scene>.scene, Levels/<scene>/
  bool editorPlay = true;
  std::optional<nlohmann::json> navigation;  // NavSurface fields when the level bakes a navigation mesh
  float wallThickness = 0.2f;
  float pieceSize = 4.0f;
  Atmosphere atmosphere;
  DefaultTemplates templates;
  std::vector<Room> rooms;
  std::vector<Opening> openings;
  std::vector<Door> doors;
  std::vector<Stairs> stairs;
  std::vector<Prop> props;
  std::vector<Trigger> triggers;
  std::vector<Lamp> lights;
  std::vector<Spawn> spawns;
  std::vector<Controller> controllers;
  std::vector<RoutePoint> route;

  const Room* findRoom(const std::string& id) const;
  const Opening* findOpening(const std::string& id) const;
};

const char* surfaceName(Surface s);
// The tag the player's footsteps read for a floor of this surface ("" for plain wood).
const char* surfaceTag(Surface s);
const char* sideName(Side s);

}  // namespace levelgen
