/*
 * Builds one JSON level document by walking a grid of rooms row by row. For each cell, room()
 * gives the box with its optional balcony and pool, addContents() appends furnishings to the
 * level's shared top-level lists, and chapterSizedLevel() adds doorways to the east and north
 * neighbours. Positions and ids come from column and row alone, without randomness, so every call
 * returns the same document.
 */
#include "bench/levelgen/chapter_sized_level.hpp"

#include <string>

namespace levelgen::bench {

using nlohmann::json;

namespace {
constexpr int kColumns = 8, kRows = 4, kPropsPerRoom = 44;
constexpr float kWidth = 10, kDepth = 8, kGap = 0.2f;

// Takes the column first but writes the row first: roomId(7, 3) gives "Room_3_7". Doorways name
// their rooms through it too, so both sides must keep the same format.
std::string roomId(int c, int r) { return "Room_" + std::to_string(r) + "_" + std::to_string(c); }

json room(int c, int r) {
  const float x = c * (kWidth + kGap), z = r * (kDepth + kGap);
  json room = {{"id", roomId(c, r)}, {"box", {{"x", {x, x + kWidth}}, {"z", {z, z + kDepth}}, {"height", 4.4}}}};
  if ((c + r) % 4 == 0) room["balconies"] = json::array({{{"x", {x + 7, x + kWidth}}, {"z", {z, z + kDepth}}, {"y", 1.6}}});
  if ((c + r) % 3 == 0) room["pools"] = json::array({{{"x", {x + 2, x + 3.5}}, {"z", {z + 5, z + 6.2}}}});
  return room;
}

void addContents(json& level, int c, int r) {
  const float x = c * (kWidth + kGap), z = r * (kDepth + kGap);
  const std::string id = roomId(c, r);
  for (int k = 0; k < kPropsPerRoom; ++k) {
    // Crates stand eight to a row. The last, k = 43, lands in column 3 of row 5; the farthest
    // offsets are 5.9 in x and 6.5 in z, inside the 10 by 8 room.
    const float px = x + 1 + float(k % 8) * 0.7f, pz = z + 1 + float(k / 8) * 1.1f;
    level["props"].push_back({{"id", id + "_Crate_" + std::to_string(k)}, {"at", {px, 0, pz}}, {"rotation", k * 17},
                              {"fields", {{"MeshFilter", {{"mesh", "Primitives/Cube"}}},
                                          {"MeshRenderer", {{"materials", {"Materials/Placeholder/PlaceholderFloor"}}}},
                                          {"BoxCollider", json::object()}}}});
  }
  for (int k = 0; k < 2; ++k) {
    level["lights"].push_back({{"id", id + "_Lamp_" + std::to_string(k)}, {"at", {x + 2.5f + 5 * k, 3.6, z + 4}},
                               {"color", "#ffc98a"}, {"intensity", 2.2}, {"range", 7}});
    level["triggers"].push_back({{"id", id + "_Trigger_" + std::to_string(k)},
                                 {"at", {x + 3 + 4 * k, 1, z + 2}}, {"size", {1.5, 2, 1.5}}, {"active", k == 0}});
  }
  // Uses the same test as the balcony in room(): the flight ends at x + 7 and height 1.6, the
  // balcony's near edge, so the two must change together.
  if ((c + r) % 4 == 0)
    level["stairs"].push_back({{"id", id + "_Stairs"}, {"from", {x + 4.2, 0, z + 1}}, {"to", {x + 7, 1.6, z + 1}}});
}
}  // namespace

json chapterSizedLevel() {
  json level = {{"scene", "LevelgenBench"},
                {"rooms", json::array()}, {"openings", json::array()}, {"props", json::array()},
                {"lights", json::array()}, {"triggers", json::array()}, {"stairs", json::array()}};
  for (int r = 0; r < kRows; ++r)
    for (int c = 0; c < kColumns; ++c) {
      level["rooms"].push_back(room(c, r));
      addContents(level, c, r);
      if (c + 1 < kColumns)
        level["openings"].push_back({{"id", roomId(c, r) + "_East"}, {"rooms", {roomId(c, r), roomId(c + 1, r)}},
                                     {"at", r * (kDepth + kGap) + kDepth * 0.5f}, {"width", 1.2}, {"height", 2.3}});
      if (r + 1 < kRows)
        level["openings"].push_back({{"id", roomId(c, r) + "_North"}, {"rooms", {roomId(c, r), roomId(c, r + 1)}},
                                     {"at", c * (kWidth + kGap) + 2.0f}, {"width", 1.2}, {"height", 2.3}});
    }
  level["spawns"] = json::array({{{"id", "PlayerStart"}, {"kind", "player"}, {"at", {1, 0, 4}}}});
  return level;
}

}  // namespace levelgen::bench
