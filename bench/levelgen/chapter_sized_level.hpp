#pragma once
// A made-up level the size of a chapter: 32 rooms in a grid of 8 by 4, doorways between neighbours, a gallery
// with its flight in every fourth room, lamps, triggers and about 2,500 objects in all.
#include <nlohmann/json.hpp>

namespace levelgen::bench {

nlohmann::json chapterSizedLevel();

}  // namespace levelgen::bench
