/*
 * Runs the whole generation in memory: it checks the description, plans the layout, builds the
 * geometry, assembles the scene objects and turns scene and room models into file contents.
 * Assembly collects elements first, then hangs children under their parents, and only then sorts
 * what is left into rooms. Siblings are ordered by id, so the scene does not depend on their order
 * in the description. No step stops at a finding; the caller decides what to do with the result.
 */
#include "tools/levelgen/scene/scene_builder.hpp"

#include <algorithm>
#include <map>

#include "tools/levelgen/check/description_checks.hpp"
#include "tools/levelgen/scene/element_objects.hpp"
#include "tools/levelgen/scene/shell_objects.hpp"

namespace levelgen {

namespace {

SceneJson settingsObject(const Atmosphere& a) {
  SceneJson settings = SceneJson::object();
  settings["ambientLight"] = colour(a.ambient);
  settings["fog"] = a.fog;
  settings["fogColor"] = colour(a.fogColor);
  settings["fogMode"] = "Exponential";
  settings["fogDensity"] = fixed(a.fogDensity);
  SceneJson comp = SceneJson::object();
  comp["type"] = "RenderSettings";
  comp["settings"] = std::move(settings);
  SceneJson o = object("[Settings]");
  o["components"] = SceneJson::array({comp});
  return o;
}

// Objects without an id, such as "[Settings]", go by their name.
std::string idOf(const SceneJson& o) { return o.value("id", o.value("name", std::string())); }

void sortChildren(SceneJson& list) {
  std::stable_sort(list.begin(), list.end(), [](const SceneJson& a, const SceneJson& b) { return idOf(a) < idOf(b); });
}

// Hangs parented elements under their parents, deepest first so grandchildren travel with their parents.
void attachChildren(std::vector<Placed>& placed, Findings& findings) {
  std::map<std::string, size_t> byId;
  // Only elements in this list can be parents; rooms, players and controllers are kept elsewhere
  // and are reported as missing.
  for (size_t i = 0; i < placed.size(); ++i) byId[idOf(placed[i].object)] = i;
  // Counts the steps up to an element without a parent. The cap ends loops: with two elements
  // under each other the count stops at 3, which is more than the list's size and marks the loop
  // for the check below.
  auto depth = [&](size_t i) {
    int d = 0;
    for (std::string p = placed[i].parent; !p.empty() && d <= int(placed.size()); ++d)
      p = byId.count(p) ? placed[byId[p]].parent : std::string();
    return d;
  };
  std::vector<size_t> order;
  for (size_t i = 0; i < placed.size(); ++i)
    if (!placed[i].parent.empty()) order.push_back(i);
  // An object is moved into its parent as it is at that moment. With c under b under a, c has
  // depth 2 and must enter b before b enters a, or it would be added to an emptied object.
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return depth(a) > depth(b); });
  for (size_t i : order) {
    Placed& child = placed[i];
    auto parent = byId.find(child.parent);
    if (parent == byId.end() || depth(i) > int(placed.size())) {
      findings.add(idOf(child.object), "parent", "no element " + child.parent + " to hang under (or a loop)");
    } else {
      placed[parent->second].object["children"].push_back(std::move(child.object));
    }
    // Null tells place() to skip the entry. Children whose parent was not found are nulled too, so
    // they do not appear in the scene.
    child.object = nullptr;
  }
}

std::vector<glm::vec3> routePoints(const Level& level, const std::map<std::string, glm::vec3>& positions) {
  std::vector<glm::vec3> out;
  for (const RoutePoint& p : level.route) {
    glm::vec3 at = p.at;
    if (!p.ref.empty())
      if (auto it = positions.find(p.ref.substr(1)); it != positions.end()) at = it->second;
    out.push_back(at);
  }
  return out;
}

SceneJson routeObject(const std::vector<glm::vec3>& points) {
  SceneJson route = object("[Route]");
  SceneJson children = SceneJson::array();
  for (size_t i = 0; i < points.size(); ++i) {
    const std::string n = std::to_string(i);
    // Pads to two digits: 7 gives "Route_07", 12 gives "Route_12" and 100 stays "Route_100".
    SceneJson o = object("Route_" + std::string(n.size() < 2 ? 2 - n.size() : 0, '0') + n);
    setPose(o, points[i]);
    children.push_back(std::move(o));
  }
  route["children"] = std::move(children);
  return route;
}

SceneJson navigationObject(const nlohmann::json& fields) {
  SceneJson surface = SceneJson{{"type", "NavSurface"}};
  const SceneJson translated = translateValue(fields);
  for (const auto& [key, value] : translated.items()) surface[key] = value;
  SceneJson nav = object("[Navigation]");
  nav["components"] = SceneJson::array({surface});
  return nav;
}

// Puts the elements' objects where they belong: each in the room it stands in (or that its opening's first room
// is), the player at the top level; and remembers every element's position for the route.
class Assembly {
 public:
  // Makes one object per room in layout order, so that a room index from the layout also indexes
  // rooms_. Geometry and colliders must stay the first two children, because levelObject() sorts
  // from the third on.
  Assembly(ElementContext& ctx, const LevelGeometry& geometry) : ctx_(ctx) {
    const Layout& layout = ctx.layout;
    for (size_t i = 0; i < layout.rooms.size(); ++i) {
      const Room& r = *layout.rooms[i].room;
      SceneJson o = object(r.origin.id, r.origin.id);
      o["children"] = SceneJson::array({geometryObject(ctx.level, r, geometry.rooms[i]), collidersObject(geometry, int(i))});
      rooms_.push_back(std::move(o));
      // A route point may name a room, which stands for the middle of its floor.
      positions_[r.origin.id] = {r.box.x.centre(), r.y, r.box.z.centre()};
    }
  }

  void placeElements() {
    const Level& level = ctx_.level;
    for (const Door& d : level.doors) {
      const OpeningLayout* o = ctx_.layout.findOpening(d.opening);
      // A door stands between rooms, so its room is taken from the opening, not looked up by
      // position.
      add(doorObject(ctx_, d), o ? o->roomA : -1, d.origin.id);
    }
    for (const Prop& p : level.props) add(propObject(ctx_, p), -1, p.origin.id);
    for (const Trigger& t : level.triggers) add(triggerObject(ctx_, t), -1, t.origin.id);
    for (const Lamp& l : level.lights) add(lampObject(ctx_, l), -1, l.origin.id);
    for (const Spawn& s : level.spawns) {
      Placed p = spawnObject(ctx_, s);
      if (s.kind != SpawnKind::Player) {
        add(std::move(p), -1, s.origin.id);
        continue;
      }
      // Players skip the parent and room steps and end up at the top level of the scene.
      positions_[s.origin.id] = p.position;
      players_.push_back(std::move(p.object));
    }
    // Has to come after all elements are added, since a parent may be listed later than its child,
    // and before place(), which moves the objects away.
    attachChildren(placed_, ctx_.findings);
    for (size_t i = 0; i < placed_.size(); ++i) place(placed_[i], roomOf_[i]);
  }

  // "[Level]": the rooms by id (each with its geometry and colliders first), then elements in no room.
  SceneJson levelObject() {
    SceneJson list = SceneJson::array();
    for (SceneJson& r : rooms_) {
      SceneJson& children = r["children"];
      std::stable_sort(children.begin() + 2, children.end(), [](const SceneJson& x, const SceneJson& y) { return idOf(x) < idOf(y); });
      list.push_back(std::move(r));
    }
    sortChildren(list);
    sortChildren(loose_);
    for (SceneJson& o : loose_) list.push_back(std::move(o));
    SceneJson level = object("[Level]");
    level["children"] = std::move(list);
    return level;
  }

  SceneJson stagesObject() {
    SceneJson stages = object("[Stages]");
    stages["children"] = SceneJson::array();
    for (const Controller& k : ctx_.level.controllers) stages["children"].push_back(controllerObject(ctx_, k));
    sortChildren(stages["children"]);
    return stages;
  }

  SceneJson& players() { return players_; }
  const std::map<std::string, glm::vec3>& positions() const { return positions_; }

 private:
  // placed_ and roomOf_ grow together and share an index. The position is stored by id here, so it
  // outlasts the object's move into a parent or room. A room of -1 means it is still to be found.
  void add(Placed p, int room, const std::string& id) {
    positions_[id] = p.position;
    placed_.push_back(std::move(p));
    roomOf_.push_back(room);
  }
  void place(Placed& p, int room) {
    if (p.object.is_null()) return;  // hung under its parent
    if (room < 0) room = ctx_.layout.roomAt(p.position, 0.3f);
    // An element in no room is not an error; it goes directly under "[Level]".
    if (room < 0) loose_.push_back(std::move(p.object));
    else rooms_[size_t(room)]["children"].push_back(std::move(p.object));
  }

  ElementContext& ctx_;
  std::vector<SceneJson> rooms_;
  SceneJson loose_ = SceneJson::array();
  SceneJson players_ = SceneJson::array();
  std::vector<Placed> placed_;
  std::vector<int> roomOf_;
  std::map<std::string, glm::vec3> positions_;
};

}  // namespace

std::string scenePath(const Level& level) { return "Scenes/" + level.scene + ".scene"; }
std::string roomModelPath(const Level& level, const Room& room) {
  return "Levels/" + level.scene + "/" + room.origin.id + ".glb";
}
// The part before "#" is the room model's path without ".glb", so the two functions must change
// together.
std::string pieceResource(const Level& level, const Room& room, const std::string& piece) {
  return "Levels/" + level.scene + "/" + room.origin.id + "#" + piece;
}

GeneratedLevel generateLevel(const Level& description, const ContentIndex& content, Findings& findings) {
  GeneratedLevel out;
  // Everything below works on this copy, not on the argument. It sits on the heap, so its address
  // stays the same when the result is returned and pointers into it remain valid.
  out.level = std::make_unique<const Level>(description);
  const Level& level = *out.level;
  checkDescription(level, findings);
  out.layout = planLayout(level, findings);
  out.geometry = buildGeometry(level, out.layout, findings);
  Templates templates(content);
  OverrideWriter writer(templates, findings);
  // The context holds only references, and the templates and writer are locals, so nothing in the
  // result may keep it.
  ElementContext ctx{level, out.layout, templates, writer, findings};
  Assembly assembly(ctx, out.geometry);
  assembly.placeElements();

  SceneJson objects = SceneJson::array({settingsObject(level.atmosphere)});
  if (level.navigation) objects.push_back(navigationObject(*level.navigation));
  if (level.editorPlay) {
    SceneJson play = object("EditorScenePlay");
    play["components"] = SceneJson::array({SceneJson{{"type", "EditorScenePlay"}}});
    objects.push_back(std::move(play));
  }
  objects.push_back(assembly.levelObject());
  objects.push_back(assembly.stagesObject());
  // Needs the positions that placeElements() recorded, players and rooms included.
  out.route = routePoints(level, assembly.positions());
  objects.push_back(routeObject(out.route));
  for (SceneJson& p : assembly.players()) objects.push_back(std::move(p));
  out.scene = SceneJson{{"objects", std::move(objects)}};

  // The scene comes first and the models follow in room order, as the header promises.
  out.files.push_back({scenePath(level), out.scene.dump(1) + "\n"});
  for (size_t i = 0; i < out.layout.rooms.size(); ++i)
    out.files.push_back({roomModelPath(level, *out.layout.rooms[i].room), encodeRoomModel(out.geometry.rooms[i])});
  return out;
}

}  // namespace levelgen
