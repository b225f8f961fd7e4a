#pragma once
// Checks of a description on its own: unique ids, references that name something, one player, elements that stand
// in a room.
#include "tools/levelgen/check/findings.hpp"
#include "tools/levelgen/description/level.hpp"

namespace levelgen {

void checkDescription(const Level& level, Findings& findings);

}  // namespace levelgen
