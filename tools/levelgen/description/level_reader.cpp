/*
 * Builds a whole Level from a parsed description document. The defaults are read first, because
 * each room takes its missing values from them; the lists of elements follow, each entry going
 * through one small reader whose result is appended to the level. Readers for rooms and their
 * contents and for openings are here, the other elements come from element_reader. Values are
 * checked one entry at a time, and a failed check ends the reading with an error instead of a
 * partly filled level.
 */
#include "tools/levelgen/description/level_reader.hpp"

#include "tools/levelgen/description/element_reader.hpp"
#include "tools/levelgen/description/reader_helpers.hpp"

namespace levelgen {

using ink::tools::RecipeDocument;
using ink::tools::RecipeNode;

namespace {

// Room defaults: what every room has unless it says otherwise.
struct RoomDefaults {
  float height = 3.2f;
  // Filled by position in the field order of RoomMaterials: floor, wall, ceiling, wainscot, trim,
  // pool. Reordering those fields would swap the materials without a compile error.
  RoomMaterials materials{"Materials/Placeholder/PlaceholderFloor", "Materials/Placeholder/PlaceholderWall",
                          "Materials/Placeholder/PlaceholderWall", "Materials/Placeholder/PlaceholderFloor",
                          "Materials/Placeholder/PlaceholderFloor", "Materials/Placeholder/PlaceholderInk"};
  float wainscot = 1.0f;
  bool trim = true;
};

// Merges key by key: a material that is not named comes from base. It runs once to lay the file's
// defaults over the built-in ones and again to lay a room over those, so a room naming only "wall"
// keeps the other five.
RoomMaterials readMaterials(const RecipeNode& parent, const RoomMaterials& base) {
  if (!parent.has("materials")) return base;
  RecipeNode m = parent.at("materials");
  m.onlyKeys({"floor", "wall", "ceiling", "wainscot", "trim", "pool", "comment"});
  RoomMaterials out;
  out.floor = read::resourcePath(m, "floor", base.floor);
  out.wall = read::resourcePath(m, "wall", base.wall);
  out.ceiling = read::resourcePath(m, "ceiling", base.ceiling);
  out.wainscot = read::resourcePath(m, "wainscot", base.wainscot);
  out.trim = read::resourcePath(m, "trim", base.trim);
  out.pool = read::resourcePath(m, "pool", base.pool);
  return out;
}

Rect readRect(const RecipeNode& node) {
  node.onlyKeys({"x", "z", "comment"});
  return Rect{read::range(node.at("x")), read::range(node.at("z"))};
}

// Appends to out without clearing it, so two keys can feed one vector, as doors and gates do. An
// absent key adds nothing, and entries keep the order of the file.
template <class T, class ReadOne>
void readEach(const RecipeNode& parent, std::string_view key, std::vector<T>& out, ReadOne readOne) {
  if (!parent.has(key)) return;
  RecipeNode list = parent.at(key);
  for (size_t i = 0; i < list.size(); ++i) out.push_back(readOne(list.at(i)));
}

std::vector<Rect> readRects(const RecipeNode& parent, std::string_view key) {
  std::vector<Rect> out;
  readEach(parent, key, out, readRect);
  return out;
}

Balcony readBalcony(const RecipeNode& node) {
  node.onlyKeys({"x", "z", "y", "thickness", "rail", "comment"});
  Balcony b;
  // The ranges stand beside the balcony's other keys, so readRect cannot be used: its key list
  // would refuse "y" or "rail".
  b.area = Rect{read::range(node.at("x")), read::range(node.at("z"))};
  b.y = float(node.number("y"));
  b.thickness = float(node.numberIn("thickness", 0.05, 2, 0.2));
  b.rail = float(node.numberIn("rail", 0, 3, 1.0));
  return b;
}

Pool readPool(const RecipeNode& node) {
  node.onlyKeys({"x", "z", "surface", "comment"});
  Pool p{Rect{read::range(node.at("x")), read::range(node.at("z"))}, read::surface(node, "surface", Surface::Ink)};
  // read::surface accepts all four surfaces, so a pool has to narrow them to the two inks itself.
  if (p.surface != Surface::Ink && p.surface != Surface::DeepInk) node.fail("surface", "a pool is \"ink\" or \"deepInk\"");
  return p;
}

Decal readDecal(const RecipeNode& node) {
  node.onlyKeys({"on", "at", "size", "rotation", "material", "comment"});
  Decal d;
  d.on = node.choice("on", {"north", "south", "east", "west", "floor", "ceiling"}, "north");
  // Reads a required two-number array; the check on the length comes before the indexing.
  auto pair = [&](const char* key) {
    RecipeNode v = node.at(key);
    if (v.size() != 2) v.fail("expected [a, b]");
    return glm::vec2(float(v.at(size_t(0)).number()), float(v.at(size_t(1)).number()));
  };
  d.at = pair("at");
  d.size = pair("size");
  // Written as a negation so that a side that is not a number fails as well as zero or a negative
  // one.
  if (!(d.size.x > 0 && d.size.y > 0)) node.fail("size", "both sides must be above 0");
  d.rotation = float(node.number("rotation", 0));
  d.material = read::resourcePath(node, "material", "");
  if (d.material.empty()) node.fail("material", "missing (required)");
  return d;
}

Pipe readPipe(const RecipeNode& node) {
  node.onlyKeys({"path", "radius", "material", "comment"});
  Pipe p;
  RecipeNode path = node.at("path");
  // Two points make the shortest run with a direction, a single straight piece.
  if (path.size() < 2) path.fail("a pipe runs through at least two points");
  for (size_t i = 0; i < path.size(); ++i) p.path.push_back(read::vec3(path.at(i)));
  p.radius = float(node.numberIn("radius", 0.005, 1, 0.05));
  p.material = read::resourcePath(node, "material", "");
  if (p.material.empty()) node.fail("material", "missing (required)");
  return p;
}

// Combines one room entry with the defaults d. The box gives the plan, the floor's y and the
// height; holes, balconies, pools, decals and pipes are read as lists and are not checked here
// against the room's extent.
Room readRoom(const RecipeNode& node, const RoomDefaults& d) {
  node.onlyKeys({"id", "box", "floor", "materials", "wainscot", "trim", "ceiling", "holes", "ceilingHoles",
                 "balconies", "pools", "decals", "pipes", "comment"});
  Room r;
  r.origin = read::origin(node);
  RecipeNode box = node.at("box");
  box.onlyKeys({"x", "z", "y", "height", "comment"});
  r.box = Rect{read::range(box.at("x")), read::range(box.at("z"))};
  r.y = float(box.number("y", 0));
  r.height = float(box.numberIn("height", 1.8, 40, d.height));
  r.surface = read::surface(node, "floor", Surface::Wood);
  r.materials = readMaterials(node, d.materials);
  // The upper limit depends on this room's height, so the height must be read first. A 3.2 m room
  // allows panelling up to about 2.9 m.
  r.wainscot = float(node.numberIn("wainscot", 0, r.height - 0.3, d.wainscot));
  r.trim = node.flag("trim", d.trim);
  r.ceiling = node.flag("ceiling", true);
  r.floorHoles = readRects(node, "holes");
  r.ceilingHoles = readRects(node, "ceilingHoles");
  readEach(node, "balconies", r.balconies, readBalcony);
  readEach(node, "pools", r.pools, readPool);
  readEach(node, "decals", r.decals, readDecal);
  readEach(node, "pipes", r.pipes, readPipe);
  return r;
}

Opening readOpening(const RecipeNode& node) {
  node.onlyKeys({"id", "rooms", "side", "at", "width", "height", "y", "comment"});
  Opening o;
  o.origin = read::origin(node);
  RecipeNode rooms = node.at("rooms");
  if (rooms.size() < 1 || rooms.size() > 2) rooms.fail("an opening joins two rooms, or cuts one room's wall");
  for (size_t i = 0; i < rooms.size(); ++i) o.rooms.push_back(rooms.at(i).text());
  if (o.rooms.size() == 1) {
    const std::string s = node.choice("side", {"north", "south", "east", "west"}, "");
    o.side = s == "north" ? Side::North : s == "south" ? Side::South : s == "east" ? Side::East : Side::West;
  } else if (node.has("side")) {
    // With two rooms the wall follows from the pair, so a stated side could contradict it and is
    // refused.
    node.fail("side", "only an opening of one room names its side (two rooms share one wall)");
  }
  o.at = float(node.number("at"));
  o.width = float(node.numberIn("width", 0.3, 30, 1.1));
  o.height = float(node.numberIn("height", 0.3, 30, 2.2));
  // Left unset when absent, because 0 is a valid height and could not stand for "use the rooms'
  // floors".
  if (node.has("y")) o.y = float(node.number("y"));
  return o;
}

// Splits the defaults in two: values a room can override are returned, while wall thickness, piece
// size and templates are written straight into the level. Without the "defaults" key both keep
// their built-in values.
RoomDefaults readDefaults(const RecipeNode& root, Level& level) {
  RoomDefaults d;
  if (!root.has("defaults")) return d;
  RecipeNode node = root.at("defaults");
  node.onlyKeys({"height", "materials", "wainscot", "trim", "wallThickness", "pieceSize", "templates", "comment"});
  d.height = float(node.numberIn("height", 1.8, 40, d.height));
  d.materials = readMaterials(node, d.materials);
  d.wainscot = float(node.numberIn("wainscot", 0, 3, d.wainscot));
  d.trim = node.flag("trim", d.trim);
  level.wallThickness = float(node.numberIn("wallThickness", 0.05, 2, level.wallThickness));
  level.pieceSize = float(node.numberIn("pieceSize", 1, 50, level.pieceSize));
  if (node.has("templates")) {
    RecipeNode t = node.at("templates");
    t.onlyKeys({"player", "trigger", "light", "comment"});
    // Each path falls back to what the level already holds. The player starts with a built-in
    // path, whereas trigger and light start empty and stay so unless named.
    level.templates.player = read::resourcePath(t, "player", level.templates.player);
    level.templates.trigger = read::resourcePath(t, "trigger", level.templates.trigger);
    level.templates.light = read::resourcePath(t, "light", level.templates.light);
  }
  return d;
}

// Overwrites only what the entry states, so a keeps its built-in values for the rest.
void readAtmosphere(const RecipeNode& root, Atmosphere& a) {
  if (!root.has("atmosphere")) return;
  RecipeNode node = root.at("atmosphere");
  node.onlyKeys({"ambient", "fog", "comment"});
  if (node.has("ambient")) a.ambient = read::colour(node.at("ambient"));
  if (!node.has("fog")) return;
  RecipeNode fog = node.at("fog");
  // "fog" is either a plain switch or an object. The object form does not touch a.fog, which is on
  // by default, so {"density": 0.1} means fog at that density in the default colour.
  if (fog.json().is_boolean()) {
    a.fog = fog.json().get<bool>();
    return;
  }
  fog.onlyKeys({"color", "density", "comment"});
  if (fog.has("color")) a.fogColor = read::colour(fog.at("color"));
  a.fogDensity = float(fog.numberIn("density", 0, 5, a.fogDensity));
}

}  // namespace

Level readLevel(const RecipeDocument& doc) {
  const RecipeNode root = doc.root();
  root.onlyKeys({"scene", "editorPlay", "navigation", "defaults", "atmosphere", "rooms", "openings", "doors", "gates", "stairs",
                 "props", "triggers", "lights", "spawns", "controllers", "route", "comment"});
  Level level;
  level.file = doc.file().string();
  level.scene = root.text("scene");
  // The name becomes part of output paths such as Scenes/<scene>.scene, so separators and dots are
  // refused: "Cellar" passes, "Act1/Cellar" and "Cellar.scene" fail.
  if (level.scene.empty() || level.scene.find_first_of("/\\.") != std::string::npos)
    root.fail("scene", "a scene name is one word (no folders or extension)");
  level.editorPlay = root.flag("editorPlay", true);
  // Three forms come down to one optional: absent or false leaves it unset, true gives an empty
  // object, and an object is copied as the fields. An empty object therefore still asks for
  // navigation.
  if (root.has("navigation")) {
    const RecipeNode nav = root.at("navigation");
    if (nav.json().is_boolean()) {
      if (nav.json().get<bool>()) level.navigation = nlohmann::json::object();
    } else {
      nav.requireObject();
      level.navigation = nav.json();
    }
  }
  // Must come before the rooms, whose reader captures these defaults.
  const RoomDefaults defaults = readDefaults(root, level);
  readAtmosphere(root, level.atmosphere);
  readEach(root, "rooms", level.rooms, [&](const RecipeNode& n) { return readRoom(n, defaults); });
  readEach(root, "openings", level.openings, readOpening);
  readEach(root, "doors", level.doors, [](const RecipeNode& n) { return readDoor(n, false); });
  // Gates join the doors' vector after the doors; their gate flag is what tells them apart later.
  readEach(root, "gates", level.doors, [](const RecipeNode& n) { return readDoor(n, true); });
  readEach(root, "stairs", level.stairs, readStairs);
  readEach(root, "props", level.props, readProp);
  readEach(root, "triggers", level.triggers, readTrigger);
  readEach(root, "lights", level.lights, readLamp);
  readEach(root, "spawns", level.spawns, readSpawn);
  readEach(root, "controllers", level.controllers, readController);
  readEach(root, "route", level.route, readRoutePoint);
  return level;
}

// The loaded document is a temporary that lives until readLevel returns. Level holds its strings
// and JSON by value, so it can outlive the document.
Level readLevelFile(const std::filesystem::path& file) { return readLevel(RecipeDocument::load(file)); }

}  // namespace levelgen
