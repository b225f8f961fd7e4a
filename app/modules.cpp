#include "app/modules.hpp"

#include "engine/app/engine.hpp"
#include "engine/net/net_module.hpp"

namespace inktide {

void installModules(ink::Engine& engine) {
  ink::installNetModule(engine);
}

}  // namespace inktide
