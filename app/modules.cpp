#include "app/modules.hpp"

#include "engine/animation/animation_module.hpp"
#include "engine/app/engine.hpp"
#include "engine/render/render_module.hpp"

namespace inktide {

void installModules(ink::Engine& engine) {
  ink::installRenderModule(engine);
  ink::installAnimationModule(engine);
}

}  // namespace inktide
