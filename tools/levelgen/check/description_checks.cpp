/*
 * Checks a level description without building any geometry from it. It first counts the ids of all
 * elements, then goes through the lists to test references, placement and the number of player
 * spawns. The id set must be complete before the first reference is tested, because an element may
 * name one from any list. Problems are added to the findings and checking goes on, so one run
 * reports them all.
 */
#include "tools/levelgen/check/description_checks.hpp"

#include <map>
#include <set>

#include "tools/levelgen/scene/scene_json.hpp"

namespace levelgen {

namespace {

// Works for any element type that carries origin.id.
template <class T>
void collectIds(const std::vector<T>& list, std::map<std::string, int>& count) {
  for (const T& e : list) ++count[e.origin.id];
}

void refsOf(const FieldOverrides& o, std::vector<std::string>& ids) {
  for (const auto& [key, fields] : o.entries) collectRefs(fields, ids);
}

void checkRefs(const std::string& owner, const std::vector<std::string>& refs, const std::set<std::string>& ids,
               Findings& findings) {
  for (const std::string& r : refs)
    if (!ids.count(r)) findings.add(owner, "ref-missing", "\"@" + r + "\" names no element of the level");
}

// The 0.3 slack accepts elements set on or slightly into a wall, floor or ceiling: a room from
// height 0 to 3 takes points from -0.3 to 3.3.
bool inSomeRoom(const Level& level, const glm::vec3& p) {
  for (const Room& r : level.rooms)
    if (r.box.x.contains(p.x, 0.3f) && r.box.z.contains(p.z, 0.3f) && p.y >= r.y - 0.3f && p.y <= r.top() + 0.3f)
      return true;
  return false;
}

}  // namespace

void checkDescription(const Level& level, Findings& findings) {
  // One map for all lists, so a door and a prop with the same id clash as well.
  std::map<std::string, int> count;
  collectIds(level.rooms, count);
  collectIds(level.openings, count);
  collectIds(level.doors, count);
  collectIds(level.stairs, count);
  collectIds(level.props, count);
  collectIds(level.triggers, count);
  collectIds(level.lights, count);
  collectIds(level.spawns, count);
  collectIds(level.controllers, count);
  std::set<std::string> ids;
  for (const auto& [id, n] : count) {
    // A repeated id still goes into the set, so references to it do not add a second finding.
    ids.insert(id);
    if (n > 1) findings.add(id, "duplicate-id", "used by " + std::to_string(n) + " elements (ids name one thing)");
  }
  // `more` is a copy that takes the caller's extra references along with those from the fields.
  auto check = [&](const Origin& o, const FieldOverrides& fields, std::vector<std::string> more = {}) {
    refsOf(fields, more);
    checkRefs(o.id, more, ids, findings);
  };
  for (const Door& d : level.doors) check(d.origin, d.fields);
  for (const Prop& p : level.props) {
    std::vector<std::string> parent;
    // Drops the leading mark and anything from '#' on: "@shelf#top" gives "shelf". Without a '#',
    // npos - 1 is still long enough to take the rest.
    if (!p.parent.empty()) parent.push_back(p.parent.substr(1, p.parent.find('#') - 1));
    check(p.origin, p.fields, parent);
    // Only a free-standing prop is tested; one with a parent, an opening or a wall is not placed
    // by `at` alone.
    if (p.parent.empty() && p.opening.empty() && !p.place.wall && !inSomeRoom(level, p.place.at))
      findings.add(p.origin.id, "outside-rooms", "stands in no room");
  }
  for (const Trigger& t : level.triggers) {
    check(t.origin, t.fields);
    if (!inSomeRoom(level, t.centre)) findings.add(t.origin.id, "outside-rooms", "its middle is in no room");
  }
  for (const Lamp& l : level.lights) {
    check(l.origin, l.fields);
    if (!l.place.wall && !inSomeRoom(level, l.place.at)) findings.add(l.origin.id, "outside-rooms", "hangs in no room");
  }
  int players = 0;
  for (const Spawn& s : level.spawns) {
    check(s.origin, s.fields);
    players += s.kind == SpawnKind::Player;
    if (!inSomeRoom(level, s.place.at)) findings.add(s.origin.id, "outside-rooms", "stands in no room");
  }
  if (players > 1) findings.add("spawns", "spawn-player", "the level has " + std::to_string(players) + " player spawns; one player plays it");
  for (const Controller& k : level.controllers) {
    // A controller's fields are passed to collectRefs directly rather than through override
    // entries, so `check` does not fit here.
    std::vector<std::string> refs;
    collectRefs(k.fields, refs);
    checkRefs(k.origin.id, refs, ids, findings);
  }
  // Route points with an empty ref name no element and are skipped.
  for (const RoutePoint& p : level.route)
    if (!p.ref.empty() && !ids.count(p.ref.substr(1)))
      findings.add("route", "ref-missing", "\"" + p.ref + "\" (" + p.pointer.substr(1) + ") names no element of the level");
}

}  // namespace levelgen
