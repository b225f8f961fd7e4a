#include "app/modules.hpp"

#include "engine/app/engine.hpp"
#include "engine/tween/tween_module.hpp"

namespace inktide {

void installModules(ink::Engine& engine) {
  ink::installTweenModule(engine);
}

}  // namespace inktide
