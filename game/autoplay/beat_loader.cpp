/*
 * Loads a beats file into a BeatScript, refusing it as a whole at the first problem. loadBeatFile
 * reads and parses the text, and parseBeats then works through the document in a fixed order: the
 * scene name, the scene's object ids, the waypoints and last the beats, since each step checks
 * names against what came before. Each beat goes through readBeat, which reads the common fields,
 * finds the one remaining key and passes its object to readAction.
 */
#include "game/autoplay/beat_loader.hpp"

#include <cmath>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "game/autoplay/beat_actions.hpp"
#include "game/autoplay/scene_ids.hpp"

namespace autoplay {

using nlohmann::json;

namespace {
// Keys that actionKey skips when it looks for the action. A new common field has to be listed here
// and also read in readBeat.
const char* const kBeatKeys[] = {"name", "budget", "savePoint", "failOnDeath", "comment"};

void readWaypoints(BeatFields& top, BeatNames& names) {
  const json* list = top.find("waypoints");
  if (!list) return;
  if (!list->is_object()) top.fail("waypoints", "must be an object of names and [x, y, z] points");
  for (auto it = list->begin(); it != list->end(); ++it) {
    const json& p = it.value();
    const bool point = p.is_array() && p.size() == 3 &&
                       std::all_of(p.begin(), p.end(), [](const json& v) { return v.is_number(); });
    if (!point) top.fail("waypoints." + it.key(), "must be [x, y, z]");
    // Targets use one name space for both, so a shared name would hide the object behind the
    // waypoint. The ids must be loaded by now.
    if (names.ids.count(it.key())) top.fail("waypoints." + it.key(), "is also an object id of the scene");
    names.waypoints[it.key()] = glm::vec3(p[0].get<float>(), p[1].get<float>(), p[2].get<float>());
  }
}

// The one key of a beat that is not a common field: its action.
std::string actionKey(const json& entry, const BeatFields& fields) {
  std::string found;
  for (auto it = entry.begin(); it != entry.end(); ++it) {
    if (std::find(std::begin(kBeatKeys), std::end(kBeatKeys), it.key()) != std::end(kBeatKeys)) continue;
    if (std::find(std::begin(kActionKeys), std::end(kActionKeys), it.key()) == std::end(kActionKeys))
      fields.fail(it.key(), "unknown field");
    // A beat with "goto" and "look" fails at "look", with "goto" named as the other action.
    if (!found.empty()) fields.fail(it.key(), "a beat has one action (also \"" + found + "\")");
    found = it.key();
  }
  if (found.empty())
    fields.fail("", "no action (goto, look, use, pickup, swing, wait, notes, flee, survive, click, press, idle or face)");
  return found;
}

Beat readBeat(const json& entry, const BeatNames& names, int index) {
  BeatPlace place{&names, index, ""};
  // Picks up the name early and without complaint, so that even an error about another field can
  // name the beat. The real check of the name follows below.
  if (entry.is_object())
    if (auto n = entry.find("name"); n != entry.end() && n->is_string()) place.beatName = n->get<std::string>();
  BeatFields fields(entry, place, "");
  Beat beat;
  beat.name = fields.text("name");
  beat.budget = fields.positive("budget");
  beat.savePoint = fields.flag("savePoint", false);
  beat.failOnDeath = fields.flag("failOnDeath", false);
  if (const json* c = fields.find("comment"); c && !c->is_string()) fields.fail("comment", "must be a text");
  const std::string key = actionKey(entry, fields);
  BeatFields action = fields.object(key);
  beat.action = readAction(key, action);
  // actionKey has already refused foreign keys; this catches a key that is listed in kBeatKeys but
  // was not read above.
  fields.rejectUnknown();
  return beat;
}

std::string readText(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw BeatFileError(file.string() + ": cannot be read");
  std::stringstream buffer;
  // An empty file gives an empty text, which json::parse then rejects as malformed.
  buffer << in.rdbuf();
  return buffer.str();
}
}  // namespace

std::filesystem::path chapterBeatFile(const std::filesystem::path& contentRoot, const std::string& scene) {
  return contentRoot / "Autoplay" / (scene + ".beats.json");
}

BeatScript parseBeats(const json& document, const std::string& file, const std::filesystem::path& contentRoot) {
  BeatNames names;
  names.file = file;
  // The place points to names while it is still being filled, so later readers see the ids and
  // waypoints added below. The file name is set first because even this constructor can fail and
  // report it.
  BeatFields top(document, BeatPlace{&names, 0, ""}, "");
  names.scene = top.text("scene");
  std::optional<std::set<std::string>> ids;
  try {
    ids = sceneIds(contentRoot, names.scene);
  } catch (const std::exception& e) {
    top.fail("scene", std::string("the scene file cannot be read: ") + e.what());
  }
  if (!ids) top.fail("scene", "no scene named \"" + names.scene + "\" under " + contentRoot.string());
  names.ids = std::move(*ids);
  readWaypoints(top, names);
  if (const json* c = top.find("comment"); c && !c->is_string()) top.fail("comment", "must be a text");
  const json& list = top.require("beats");
  if (!list.is_array() || list.empty()) top.fail("beats", "must be a list of beats that is not empty");
  top.rejectUnknown();

  // The script gets its own copy of the waypoints, as names ends with this function.
  BeatScript script{file, names.scene, {}, names.waypoints};
  for (std::size_t i = 0; i < list.size(); ++i) {
    Beat beat = readBeat(list[i], names, static_cast<int>(i) + 1);
    // Searched before the beat is added, so it cannot match itself. If beats 2 and 5 share a name,
    // find returns 1 at i = 4, and the error at beat 5 names beat 2.
    if (const int other = script.find(beat.name); other >= 0)
      BeatFields(list[i], BeatPlace{&names, static_cast<int>(i) + 1, beat.name}, "")
          .fail("name", "beat " + std::to_string(other + 1) + " has the same name");
    // Keeps at most one save point, so BeatScript::savePoint has a single answer, or -1 when no
    // beat is marked.
    if (beat.savePoint && script.savePoint() >= 0)
      BeatFields(list[i], BeatPlace{&names, static_cast<int>(i) + 1, beat.name}, "")
          .fail("savePoint", "beat " + std::to_string(script.savePoint() + 1) + " is the save point already");
    script.beats.push_back(std::move(beat));
  }
  return script;
}

BeatScript loadBeatFile(const std::filesystem::path& file, const std::filesystem::path& contentRoot) {
  const std::string text = readText(file);
  json document;
  try {
    document = json::parse(text);
  } catch (const json::parse_error& e) {
    // Rethrown as a BeatFileError so that callers meet one error type for bad syntax and bad
    // fields alike.
    throw BeatFileError(file.string() + ": malformed JSON: " + e.what());
  }
  return parseBeats(document, file.string(), contentRoot);
}

}  // namespace autoplay
