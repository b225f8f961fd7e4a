#include "app/modules.hpp"

#include "engine/app/engine.hpp"
#include "engine/ui/ui_module.hpp"

namespace inktide {

void installModules(ink::Engine& engine) { ink::installUiModule(engine); }

}  // namespace inktide
