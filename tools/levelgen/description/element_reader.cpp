/*
 * Turns one entry of a level description into the matching struct from level.hpp. The readers for
 * whole elements first check the entry's keys, then take its id and JSON pointer for messages,
 * then its own values, leaving shared shapes such as vectors, placements and field overrides to
 * the read:: helpers. Names of rooms, openings and other elements are kept as text and not looked
 * up here. The readers share no state, so entries can be read in any order.
 */
#include "tools/levelgen/description/element_reader.hpp"

#include "tools/levelgen/description/reader_helpers.hpp"

namespace levelgen {

using ink::tools::inQuotes;

namespace {
// An absent key gives an empty string, so the caller can tell "no parent" from a reference. A bare
// "@" fails because at least one character must follow it; what follows is not checked further
// here.
std::string reference(const RecipeNode& node, std::string_view key) {
  if (!node.has(key)) return {};
  const std::string s = node.text(key);
  if (s.size() < 2 || s[0] != '@') node.fail(key, inQuotes(s) + ": expected \"@id\" or \"@id#Child/Path\"");
  return s;
}
}  // namespace

// Doors and gates share one struct and one reader. The swing keys "opens" and "hinge" are left out
// of the gate's key list, since a gate slides and has no leaf to turn.
Door readDoor(const RecipeNode& node, bool gate) {
  if (gate) node.onlyKeys({"id", "opening", "template", "fields", "comment"});
  else node.onlyKeys({"id", "opening", "template", "opens", "hinge", "fields", "comment"});
  Door d;
  d.origin = read::origin(node);
  d.gate = gate;
  d.opening = node.text("opening");
  d.template_ = read::resourcePath(node, "template", "");
  // resourcePath refuses an empty string that is written out, so an empty result here means the
  // key was absent.
  if (d.template_.empty()) node.fail("template", "missing (required)");
  if (!gate) {
    d.opens = node.text("opens", "");
    d.hingeRight = node.choice("hinge", {"left", "right"}, "left") == "right";
  }
  d.fields = read::overrides(node, "fields");
  return d;
}

Stairs readStairs(const RecipeNode& node) {
  node.onlyKeys({"id", "from", "to", "width", "steps", "material", "surface", "comment"});
  Stairs s;
  s.origin = read::origin(node);
  s.from = read::vec3(node.at("from"));
  s.to = read::vec3(node.at("to"));
  // The flight must rise by more than 0.1 m: from y 0 to y 0.05 fails, to y 2.7 passes. The
  // negated comparison also fails when a value is not a number.
  if (!(s.to.y > s.from.y + 0.1f)) node.fail("to", "the top must be higher than the bottom");
  s.width = float(node.numberIn("width", 0.5, 10, 1.2));
  s.steps = int(node.integer("steps", 0));
  // 0 is accepted on purpose: it leaves the count to be derived from the rise, so a 2.7 m flight
  // would get about 15 steps.
  if (s.steps < 0 || s.steps > 200) node.fail("steps", "must be between 1 and 200 (or 0 for about 0.18 m a step)");
  s.material = read::resourcePath(node, "material", "");
  s.surface = read::surface(node, "surface", Surface::Stairs);
  return s;
}

Prop readProp(const RecipeNode& node) {
  node.onlyKeys({"id", "name", "template", "at", "wall", "opening", "rotation", "scale", "parent", "fields", "tag",
                 "layer", "active", "comment"});
  Prop p;
  p.origin = read::origin(node);
  p.name = node.text("name", p.origin.id);
  p.template_ = read::resourcePath(node, "template", "");
  p.opening = node.text("opening", "");
  // Tests for the key, not the value: placement() gives an absent "at" as the origin, which could
  // just as well be a point someone wrote.
  if (!p.opening.empty() && node.has("at")) node.fail("at", "a prop stands either at a point or in an opening");
  p.place = read::placement(node);
  p.parent = reference(node, "parent");
  p.fields = read::overrides(node, "fields");
  p.tag = node.text("tag", "");
  p.layer = node.text("layer", "");
  // Stays unset unless the entry states it, so "not stated" remains distinct from an explicit
  // true.
  if (node.has("active")) p.active = node.flag("active", true);
  return p;
}

Trigger readTrigger(const RecipeNode& node) {
  node.onlyKeys({"id", "box", "at", "size", "preset", "active", "template", "fields", "comment"});
  Trigger t;
  t.origin = read::origin(node);
  // A trigger is given either as a box of ranges or as a centre with a size; both end up as centre
  // and size. For example x [2, 6] becomes centre 4 and size 4.
  if (node.has("box")) {
    RecipeNode box = node.at("box");
    box.onlyKeys({"x", "y", "z", "comment"});
    const Range x = read::range(box.at("x")), y = read::range(box.at("y")), z = read::range(box.at("z"));
    t.centre = {x.centre(), y.centre(), z.centre()};
    t.size = {x.size(), y.size(), z.size()};
  } else {
    t.centre = read::vec3(node.at("at"));
    t.size = read::vec3(node.at("size"));
    // The box form needs no such check because read::range already insists on min below max. Here
    // a zero, negative or not-a-number side has to be refused by hand.
    for (int i = 0; i < 3; ++i)
      if (!(t.size[i] > 0)) node.fail("size", "every side must be above 0");
  }
  const std::string preset = node.choice("preset", {"once", "repeat", "inkWater"}, "once");
  // The choice above limits the word to three, so the last arm stands for "once".
  t.preset = preset == "repeat" ? TriggerPreset::Repeat : preset == "inkWater" ? TriggerPreset::InkWater
                                                                                 : TriggerPreset::Once;
  t.active = node.flag("active", true);
  t.template_ = read::resourcePath(node, "template", "");
  t.fields = read::overrides(node, "fields");
  return t;
}

Lamp readLamp(const RecipeNode& node) {
  node.onlyKeys({"id", "template", "at", "wall", "rotation", "scale", "color", "intensity", "range", "flicker",
                 "fields", "comment"});
  Lamp l;
  l.origin = read::origin(node);
  l.template_ = read::resourcePath(node, "template", "");
  l.place = read::placement(node);
  // Colour, intensity, range and flicker are optionals set only when their key is present, so a
  // lamp that leaves them out does not look like one that asks for a particular value.
  if (node.has("color")) l.color = read::colour(node.at("color"));
  if (node.has("intensity")) l.intensity = float(node.numberIn("intensity", 0, 100));
  if (node.has("range")) l.range = float(node.numberIn("range", 0.1, 100));
  if (node.has("flicker")) {
    RecipeNode f = node.at("flicker");
    f.onlyKeys({"wave", "base", "amplitude", "phase", "frequency", "comment"});
    // The struct's own defaults serve as fallbacks, so {"wave": "SIN"} keeps base 1, amplitude
    // 0.2, phase 0 and frequency 1. An empty object still switches the flicker on, with those
    // defaults.
    Flicker fl;
    fl.wave = f.choice("wave", {"SIN", "TRI", "SQR", "SAW", "INV", "NOISE"}, fl.wave);
    fl.base = float(f.number("base", fl.base));
    fl.amplitude = float(f.number("amplitude", fl.amplitude));
    fl.phase = float(f.number("phase", fl.phase));
    fl.frequency = float(f.numberIn("frequency", 0, 100, fl.frequency));
    l.flicker = fl;
  }
  l.fields = read::overrides(node, "fields");
  return l;
}

Spawn readSpawn(const RecipeNode& node) {
  node.onlyKeys({"id", "kind", "template", "at", "rotation", "fields", "comment"});
  Spawn s;
  s.origin = read::origin(node);
  const std::string kind = node.choice("kind", {"player", "warp", "pose", "puddle"}, "pose");
  s.kind = kind == "player" ? SpawnKind::Player : kind == "warp" ? SpawnKind::Warp
           : kind == "puddle" ? SpawnKind::Puddle : SpawnKind::Pose;
  s.template_ = read::resourcePath(node, "template", "");
  // The other kinds may leave the template empty at this stage; a puddle may not.
  if (s.kind == SpawnKind::Puddle && s.template_.empty()) node.fail("template", "a puddle needs its template");
  s.place = read::placement(node);
  s.fields = read::overrides(node, "fields");
  return s;
}

Controller readController(const RecipeNode& node) {
  node.onlyKeys({"id", "type", "fields", "comment"});
  Controller c;
  c.origin = read::origin(node);
  c.type = node.text("type");
  if (node.has("fields")) {
    // The fields are one flat object for the controller's type, not a map from component to fields
    // as in read::overrides. They are copied as they stand, and without the key the struct's empty
    // object remains.
    node.at("fields").requireObject();
    c.fields = node.at("fields").json();
  }
  return c;
}

// A route point is a bare value without an id, so only its JSON pointer is kept for messages. A
// string fills ref and leaves the position at zero; otherwise ref stays empty, which is how the
// two forms are told apart.
RoutePoint readRoutePoint(const RecipeNode& node) {
  RoutePoint p;
  p.pointer = node.pointer();
  if (node.isString()) {
    p.ref = node.text();
    if (p.ref.size() < 2 || p.ref[0] != '@') node.fail("expected [x, y, z] or \"@id\"");
  } else {
    p.at = read::vec3(node);
  }
  return p;
}

}  // namespace levelgen
