/*
 * Turns each element of the description into a scene object: makeObject sets the template, id and
 * component overrides, then the element's placement is worked out and written as its pose.
 * Controllers are the exception, as they get a component but no pose. Problems are added to the
 * findings and building goes on, so a caller gets an object even for a faulty element and has to
 * look at the findings. The position returned beside the object is what later decides its room and
 * serves route points.
 */
#include "tools/levelgen/scene/element_objects.hpp"

#include <cmath>
#include <optional>

#include "engine/math/mathf.hpp"

namespace levelgen {

using nlohmann::json;

namespace {

// A template instance or, without a template, a plain object of that name.
SceneJson makeObject(ElementContext& c, const std::string& templatePath, const std::string& name,
                     const std::string& id, const FieldEntries& generated, const FieldOverrides& fields) {
  SceneJson o = SceneJson::object();
  if (!templatePath.empty()) {
    o["template"] = templatePath;
    // A template that fails to load is reported, but the object is still built with its reference.
    if (!c.templates.load(templatePath))
      c.findings.add(id, "missing-key", "no template at " + templatePath);
  }
  // Without a name the key is left out altogether, as the player's object does.
  if (!name.empty()) o["name"] = name;
  o["id"] = id;
  SceneJson comps = c.overrides.components(templatePath, id, generated, fields);
  if (!comps.empty()) o["components"] = std::move(comps);
  return o;
}

constexpr float kPanelDepth = 0.025f;  // the wainscot's face stands this far out of the wall

// A wall-mounted placement resolved to a point and a turn; others as they are.
Placement resolve(ElementContext& c, const std::string& id, const Placement& p) {
  // Only wall mounts need the layout. One that names an unknown room is also returned as it came,
  // after a finding.
  if (!p.wall) return p;
  const WallMount& w = *p.wall;
  const int room = c.layout.roomIndex(w.room);
  if (room < 0) {
    c.findings.add(id, "unknown-room", "its wall is in no room " + w.room);
    return p;
  }
  const RoomLayout& rl = c.layout.rooms[size_t(room)];
  const WallSide& side = rl.sides[size_t(w.side)];
  const Room& r = *rl.room;
  // The height is in world terms, from the room's floor to its top, not measured from the floor. A
  // place off the wall is reported and still resolved.
  if (!side.along.contains(w.along) || w.height < r.y || w.height > r.top())
    c.findings.add(id, "outside-rooms", "its place is off the " + std::string(sideName(w.side)) + " wall of " + w.room);
  // Below the top of the wainscot the object must stand on the panel's face, not on the wall
  // behind it. With the floor at 0 and a wainscot of 1, a mount at height 0.8 with w.out 0.1 is
  // offset by 0.125; at height 1.2 by 0.1.
  const float panel = r.wainscot > 0 && w.height < r.y + r.wainscot ? kPanelDepth : 0;
  Placement out = p;
  out.at = side.point(w.along, w.height, -(panel + w.out));
  // The placement's own yaw is relative to the wall's inward direction. Adding 720 before fmod
  // keeps the result from going negative for sums down to -720: -90 becomes 630, then 270.
  out.rotation.y = std::fmod(out.rotation.y + yawOf(side.inward()) + 720.0f, 360.0f);
  return out;
}

void pose(SceneJson& o, const Placement& p) { setPose(o, p.at, p.rotation, p.scale); }

// How a door template swings: its hinge turns +145 degrees about its up axis when the door opens.
struct Swing {
  float side = 1;         // +1: the leaf swings into the template's local +Z side, -1: into -Z
  bool hingeLeft = true;  // seen from the side it swings into
};

// Works out the swing from the template's poses by turning the leaf about its hinge and seeing
// which way it moved in z. Returns nothing when that cannot be told: no DoorController or several,
// no usable hinge reference, or a missing pose.
std::optional<Swing> swingOf(ElementContext& c, const std::string& templatePath) {
  const auto paths = c.templates.pathsWith(templatePath, "DoorController");
  if (paths.size() != 1) return std::nullopt;
  const json* door = c.templates.component(templatePath, paths.front(), "DoorController");
  if (!door || !door->contains("m_DoorHinge") || !(*door)["m_DoorHinge"].is_object()) return std::nullopt;
  const auto hingePath = c.templates.pathOfRef(templatePath, (*door)["m_DoorHinge"].value("ref", std::string()));
  if (!hingePath) return std::nullopt;
  const auto hinge = c.templates.poseOf(templatePath, *hingePath), leaf = c.templates.poseOf(templatePath, paths.front());
  if (!hinge || !leaf) return std::nullopt;
  // The leaf's offset is taken into the hinge's own frame first, so the 145 degrees turn about the
  // hinge's up axis even when the hinge is itself rotated.
  const glm::vec3 offset = glm::inverse(hinge->rotation) * (leaf->position - hinge->position);
  const glm::vec3 open = hinge->position + hinge->rotation * (ink::quat::euler(0, 145, 0) * offset);
  // An open leaf that ends at almost the same z favours neither side.
  if (std::fabs(open.z - leaf->position.z) < 1e-3f) return std::nullopt;
  Swing s;
  s.side = open.z > leaf->position.z ? 1.0f : -1.0f;
  // Left and right flip with the side one looks from, hence the product: a hinge at x = -0.5 with
  // side -1 gives 0.5, so it is on the left.
  s.hingeLeft = hinge->position.x * s.side > 0;
  return s;
}

// The door's yaw: the side its template swings into turned to face the room named.
float doorYaw(ElementContext& c, const Door& d, const OpeningLayout& o) {
  // With no room named, the door opens into the opening's second room, or into the first when
  // there is no second.
  const std::string& into = d.opens.empty() ? (o.roomB >= 0 ? o.opening->rooms[1] : o.opening->rooms[0]) : d.opens;
  const bool intoA = into == o.opening->rooms[0];
  if (!intoA && (o.roomB < 0 || into != o.opening->rooms[1]))
    c.findings.add(d.origin.id, "door-side", "opens into " + into + ", which is not a room of opening " + d.opening);
  const auto swing = swingOf(c, d.template_);
  // The hinge side can only be compared when the template's swing is known.
  if (swing && swing->hingeLeft == d.hingeRight)
    c.findings.add(d.origin.id, "door-hinge", d.template_ + " hinges on the " + (swing->hingeLeft ? "left" : "right") +
                                                  " seen from the room it opens into; use a template hinged on the " +
                                                  (d.hingeRight ? "right" : "left") + " or change \"hinge\"");
  // The opening's normal points from its first room to its second (out of the room for a recess).
  const bool towardB = !intoA;
  // A template whose swing is unknown is treated as opening into +Z.
  const bool templatePlusZ = !swing || swing->side > 0;
  // Turn the door round only when the template's side and the wanted side disagree. Opening toward
  // the second room with a -Z template adds 180; opening toward the first with the same template
  // adds nothing.
  return o.yawTowardB + (towardB == templatePlusZ ? 0.0f : 180.0f);
}

// Half of m_Height on the first CharacterController found, so 1.8 gives 0.9. The same 0.9 is the
// fallback when the component or a numeric height is absent.
float halfHeightOf(ElementContext& c, const std::string& templatePath) {
  const auto paths = c.templates.pathsWith(templatePath, "CharacterController");
  if (paths.empty()) return 0.9f;
  const json* cc = c.templates.component(templatePath, paths.front(), "CharacterController");
  return cc && cc->contains("m_Height") && (*cc)["m_Height"].is_number() ? (*cc)["m_Height"].get<float>() * 0.5f : 0.9f;
}

}  // namespace

// Only Once makes a single trigger; the other presets switch m_OnExit on instead. The stay and
// enter flags are the same for all presets.
json presetFlags(TriggerPreset preset) {
  const bool again = preset != TriggerPreset::Once;
  return {{"m_OnStay", true}, {"m_OnEnter", false}, {"m_IsSingleTrigger", !again}, {"m_OnExit", again}};
}

Placed propObject(ElementContext& c, const Prop& p) {
  Placed out;
  out.object = makeObject(c, p.template_, p.name, p.origin.id, {}, p.fields);
  Placement place = resolve(c, p.origin.id, p.place);
  if (!p.opening.empty()) {
    if (const OpeningLayout* o = c.layout.findOpening(p.opening)) {
      // The opening replaces the prop's position, while its yaw is added to the prop's own, so a
      // prop can be turned relative to the opening. If the opening is unknown, the prop keeps its
      // own place.
      place.at = o->bottomCentre;
      place.rotation.y += o->yawTowardB;
    } else {
      c.findings.add(p.origin.id, "unknown-opening", "no opening " + p.opening);
    }
  }
  pose(out.object, place);
  if (!p.tag.empty()) out.object["tag"] = p.tag;
  if (!p.layer.empty()) out.object["layer"] = p.layer;
  // Written only when the description says so; otherwise the object carries no "active" key.
  if (p.active) out.object["active"] = *p.active;
  out.position = place.at;
  if (!p.parent.empty()) {
    // The first character is the reference mark, so "@crate" gives "crate". For "@crate#Lid" the
    // parent is cleared after the finding and the prop is placed like one without a parent.
    out.parent = p.parent.substr(1);
    if (out.parent.find('#') != std::string::npos) {
      c.findings.add(p.origin.id, "parent", "a prop hangs under an element itself, not under a part of it");
      out.parent.clear();
    }
  }
  return out;
}

Placed doorObject(ElementContext& c, const Door& d) {
  Placed out;
  out.object = makeObject(c, d.template_, d.origin.id, d.origin.id, {}, d.fields);
  const OpeningLayout* o = c.layout.findOpening(d.opening);
  if (!o) {
    c.findings.add(d.origin.id, "unknown-opening", "no opening " + d.opening);
    // The object goes back without a pose, and its position stays at the origin.
    return out;
  }
  // A gate takes the opening's yaw as it is, with no check of swing or hinge.
  const float yaw = d.gate ? o->yawTowardB : doorYaw(c, d, *o);
  setPose(out.object, o->bottomCentre, {0, std::fmod(yaw + 360.0f, 360.0f), 0});
  out.position = o->bottomCentre;
  return out;
}

Placed triggerObject(ElementContext& c, const Trigger& t) {
  json flags = presetFlags(t.preset);
  flags["m_IsActive"] = t.active;
  // These are only the starting values: the trigger's own fields are merged over them by the
  // override writer and win.
  const FieldEntries generated{{"BoxCollider", {{"m_IsTrigger", true}, {"m_Size", {t.size.x, t.size.y, t.size.z}}}},
                               {"EventTrigger", flags}};
  const std::string& tp = t.template_.empty() ? c.level.templates.trigger : t.template_;
  Placed out;
  out.object = makeObject(c, tp, t.origin.id, t.origin.id, generated, t.fields);
  out.object["layer"] = "EventTrigger";
  setPose(out.object, t.centre);
  out.position = t.centre;
  return out;
}

Placed lampObject(ElementContext& c, const Lamp& l) {
  json light = json::object();
  const std::string& tp = l.template_.empty() ? c.level.templates.light : l.template_;
  // A plain object has no light to inherit from, so it needs a type. The settings below are
  // written only when given, leaving the others out of the override.
  if (tp.empty()) light["lightType"] = "Point";
  if (l.color) light["color"] = {l.color->r, l.color->g, l.color->b, l.color->a};
  if (l.intensity) light["intensity"] = *l.intensity;
  if (l.range) light["range"] = *l.range;
  FieldEntries generated{{"Light", light}};
  if (l.flicker)
    generated.push_back({"LightFlicker", {{"m_WaveType", l.flicker->wave}, {"m_Base", l.flicker->base},
                                          {"m_Amplitude", l.flicker->amplitude}, {"m_Phase", l.flicker->phase},
                                          {"m_Frequency", l.flicker->frequency}}});
  Placed out;
  out.object = makeObject(c, tp, l.origin.id, l.origin.id, generated, l.fields);
  const Placement place = resolve(c, l.origin.id, l.place);
  pose(out.object, place);
  out.position = place.at;
  return out;
}

Placed spawnObject(ElementContext& c, const Spawn& s) {
  Placed out;
  Placement place = s.place;
  if (s.kind == SpawnKind::Player) {
    const std::string& tp = s.template_.empty() ? c.level.templates.player : s.template_;
    // The player's node is the middle of its capsule; the spawn point is where its feet stand.
    place.at.y += halfHeightOf(c, tp) + 0.05f;
    out.object = makeObject(c, tp, "", s.origin.id, {}, s.fields);
  } else {
    out.object = makeObject(c, s.template_, s.origin.id, s.origin.id, {}, s.fields);
  }
  pose(out.object, place);
  // The feet, not the raised middle, are reported as the position: for a height of 1.8 at y = 0
  // the object stands at 0.95 while routes still see 0.
  out.position = s.place.at;
  return out;
}

SceneJson controllerObject(ElementContext& c, const Controller& k) {
  SceneJson o = object(k.origin.id, k.origin.id);
  SceneJson comp = SceneJson::object();
  comp["type"] = k.type;
  for (const auto& [name, value] : k.fields.items()) {
    // Both keys have a meaning of their own in a component entry, so a field of that name would
    // change which component is meant.
    if (name == "type" || name == "path") {
      c.findings.add(k.origin.id, "field-path", "\"" + name + "\" is not a field");
      continue;
    }
    comp[name] = translateValue(value);
  }
  o["components"] = SceneJson::array({comp});
  return o;
}

}  // namespace levelgen
