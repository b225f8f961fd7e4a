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

std::string idOf(const SceneJson& o) { return o.value("id", o.value("name", std::string())); }

void sortChildren(SceneJson& list) {
  std::stable_sort(list.begin(), list.end(), [](const SceneJson& a, const SceneJson& b) { return idOf(a) < idOf(b); });
}

// Hangs parented elements under their parents, deepest first so grandchildren travel with their parents.
void attachChildren(std::vector<Placed>& placed, Findings& findings) {
  std::map<std::string, size_t> byId;
  for (size_t i = 0; i < placed.size(); ++i) byId[idOf(placed[i].object)] = i;
  auto depth = [&](size_t i) {
    int d = 0;
    for (std::string p = placed[i].parent; !p.empty() && d <= int(placed.size()); ++d)
      p = byId.count(p) ? placed[byId[p]].parent : std::string();
    return d;
  };
  std::vector<size_t> order;
  for (size_t i = 0; i < placed.size(); ++i)
    if (!placed[i].parent.empty()) order.push_back(i);
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return depth(a) > depth(b); });
  for (size_t i : order) {
    Placed& child = placed[i];
    auto parent = byId.find(child.parent);
    if (parent == byId.end() || depth(i) > int(placed.size())) {
      findings.add(idOf(child.object), "parent", "no element " + child.parent + " to hang under (or a loop)");
    } else {
      placed[parent->second].object["children"].push_back(std::move(child.object));
    }
    child.object = nullptr;
  }
}

struct Assembly {
  const Level& level;
  const Layout& layout;
  const LevelGeometry& geometry;
  std::vector<SceneJson> rooms;
  SceneJson loose = SceneJson::array();  // elements in no room

  void place(Placed& p, int room) {
    if (p.object.is_null()) return;
    if (room < 0) room = layout.roomAt(p.position, 0.3f);
    if (room < 0) loose.push_back(std::move(p.object));
    else rooms[size_t(room)]["children"].push_back(std::move(p.object));
  }
};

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
    SceneJson o = object("Route_" + std::string(n.size() < 2 ? 2 - n.size() : 0, '0') + n);
    setPose(o, points[i]);
    children.push_back(std::move(o));
  }
  route["children"] = std::move(children);
  return route;
}

}  // namespace

std::string scenePath(const Level& level) { return "Scenes/" + level.scene + ".scene"; }
std::string roomModelPath(const Level& level, const Room& room) {
  return "Levels/" + level.scene + "/" + room.origin.id + ".glb";
}
std::string pieceResource(const Level& level, const Room& room, const std::string& piece) {
  return "Levels/" + level.scene + "/" + room.origin.id + "#" + piece;
}

GeneratedLevel generateLevel(const Level& description, const ContentIndex& content, Findings& findings) {
  GeneratedLevel out;
  out.level = std::make_unique<const Level>(description);
  const Level& level = *out.level;
  checkDescription(level, findings);
  out.layout = planLayout(level, findings);
  out.geometry = buildGeometry(level, out.layout, findings);
  Templates templates(content);
  OverrideWriter writer(templates, findings);
  ElementContext ctx{level, out.layout, templates, writer, findings};

  Assembly a{level, out.layout, out.geometry, {}};
  for (size_t i = 0; i < out.layout.rooms.size(); ++i) {
    const Room& r = *out.layout.rooms[i].room;
    SceneJson o = object(r.origin.id, r.origin.id);
    o["children"] = SceneJson::array({geometryObject(level, r, out.geometry.rooms[i]), collidersObject(out.geometry, int(i))});
    a.rooms.push_back(std::move(o));
  }
  std::vector<Placed> placed;
  std::vector<int> roomOf;
  std::map<std::string, glm::vec3> positions;
  auto add = [&](Placed p, int room, const std::string& id) {
    positions[id] = p.position;
    placed.push_back(std::move(p));
    roomOf.push_back(room);
  };
  for (const Room& r : level.rooms) positions[r.origin.id] = {r.box.x.centre(), r.y, r.box.z.centre()};
  for (const Door& d : level.doors) {
    const OpeningLayout* o = out.layout.findOpening(d.opening);
    add(doorObject(ctx, d), o ? o->roomA : -1, d.origin.id);
  }
  for (const Prop& p : level.props) add(propObject(ctx, p), -1, p.origin.id);
  for (const Trigger& t : level.triggers) add(triggerObject(ctx, t), -1, t.origin.id);
  for (const Lamp& l : level.lights) add(lampObject(ctx, l), -1, l.origin.id);
  SceneJson players = SceneJson::array();
  for (const Spawn& s : level.spawns) {
    Placed p = spawnObject(ctx, s);
    positions[s.origin.id] = p.position;
    if (s.kind == SpawnKind::Player) players.push_back(std::move(p.object));
    else add(std::move(p), -1, s.origin.id);
  }
  attachChildren(placed, findings);
  for (size_t i = 0; i < placed.size(); ++i) a.place(placed[i], roomOf[i]);

  SceneJson level_ = object("[Level]");
  SceneJson rooms = SceneJson::array();
  for (SceneJson& r : a.rooms) {
    SceneJson& children = r["children"];
    std::stable_sort(children.begin() + 2, children.end(), [](const SceneJson& x, const SceneJson& y) { return idOf(x) < idOf(y); });
    rooms.push_back(std::move(r));
  }
  sortChildren(rooms);
  sortChildren(a.loose);
  for (SceneJson& o : a.loose) rooms.push_back(std::move(o));
  level_["children"] = std::move(rooms);

  SceneJson stages = object("[Stages]");
  stages["children"] = SceneJson::array();
  for (const Controller& k : level.controllers) stages["children"].push_back(controllerObject(ctx, k));
  sortChildren(stages["children"]);

  SceneJson objects = SceneJson::array({settingsObject(level.atmosphere)});
  if (level.navigation) {
    SceneJson surface = SceneJson{{"type", "NavSurface"}};
    const SceneJson fields = translateValue(*level.navigation);
    for (const auto& [key, value] : fields.items()) surface[key] = value;
    SceneJson nav = object("[Navigation]");
    nav["components"] = SceneJson::array({surface});
    objects.push_back(std::move(nav));
  }
  if (level.editorPlay) objects.push_back(SceneJson{{"name", "EditorScenePlay"}, {"components", {{{"type", "EditorScenePlay"}}}}});
  objects.push_back(std::move(level_));
  objects.push_back(std::move(stages));
  out.route = routePoints(level, positions);
  objects.push_back(routeObject(out.route));
  for (SceneJson& p : players) objects.push_back(std::move(p));
  out.scene = SceneJson{{"objects", std::move(objects)}};

  out.files.push_back({scenePath(level), out.scene.dump(1) + "\n"});
  for (size_t i = 0; i < out.layout.rooms.size(); ++i)
    out.files.push_back({roomModelPath(level, *out.layout.rooms[i].room), encodeRoomModel(out.geometry.rooms[i])});
  return out;
}

}  // namespace levelgen
