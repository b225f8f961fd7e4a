#pragma once
// The project's physics settings, content/ProjectSettings/Physics.json:
//   { "gravity": [0, -9.81, 0],
//     "collidesOnlyWith": { "SearcherTrigger": ["Ai"] },      // the layer collides with these and no other
//     "ignoreCollisions": [["Weapon", "Player"]] }           // pairs that never collide
// Every pair of layers collides unless the file says otherwise. A missing file keeps the defaults; a bad one (bad
// JSON, an unknown key or layer name) is one error naming the file, and nothing of it applies.
#include <filesystem>

namespace ink {

class PhysicsWorld;

void applyPhysicsSettings(PhysicsWorld& world, const std::filesystem::path& file);

}  // namespace ink
