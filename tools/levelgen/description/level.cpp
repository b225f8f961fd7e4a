/*
 * Finds rooms and openings of a level by id with a linear search, and maps surfaces and sides to
 * fixed strings.
 */
#include "tools/levelgen/description/level.hpp"

namespace levelgen {

// Gives the first match, or null when there is none. The pointer leads into the rooms vector, so
// adding or removing rooms can leave it dangling.
const Room* Level::findRoom(const std::string& id) const {
  for (const Room& r : rooms)
    if (r.origin.id == id) return &r;
  return nullptr;
}

const Opening* Level::findOpening(const std::string& id) const {
  for (const Opening& o : openings)
    if (o.origin.id == id) return &o;
  return nullptr;
}

// These words must stay among the choices in read::surface, which passes them back as its
// fallback. They differ in case from the tags below: "deepInk" here, "DeepInk" there.
const char* surfaceName(Surface s) {
  switch (s) {
    case Surface::Ink: return "ink";
    case Surface::DeepInk: return "deepInk";
    case Surface::Stairs: return "stairs";
    default: return "wood";
  }
}

const char* surfaceTag(Surface s) {
  switch (s) {
    case Surface::Ink: return "Ink";
    case Surface::DeepInk: return "DeepInk";
    case Surface::Stairs: return "Stairs";
    default: return "";
  }
}

const char* sideName(Side s) {
  switch (s) {
    case Side::North: return "north";
    case Side::South: return "south";
    case Side::East: return "east";
    default: return "west";
  }
}

}  // namespace levelgen
