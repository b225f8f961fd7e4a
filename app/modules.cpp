#include "app/modules.hpp"

#include "engine/app/engine.hpp"
#include "engine/physics/physics_module.hpp"

namespace inktide {

void installModules(ink::Engine& engine) {
  ink::installPhysicsModule(engine);
}

}  // namespace inktide
