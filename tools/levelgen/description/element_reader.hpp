#pragma once
// Readers of the entries that stand in the rooms: doors and gates, stairs, props, triggers, lights, spawn points,
// controllers and route points.
#include "tools/levelgen/description/level.hpp"
#include "tools/toolkit/recipe.hpp"

namespace levelgen {

using ink::tools::RecipeNode;

Door readDoor(const RecipeNode& node, bool gate);
Stairs readStairs(const RecipeNode& node);
Prop readProp(const RecipeNode& node);
Trigger readTrigger(const RecipeNode& node);
Lamp readLamp(const RecipeNode& node);
Spawn readSpawn(const RecipeNode& node);
Controller readController(const RecipeNode& node);
RoutePoint readRoutePoint(const RecipeNode& node);

}  // namespace levelgen
