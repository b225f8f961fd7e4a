#include "app/modules.hpp"

#include "engine/app/engine.hpp"

namespace inktide {

void installModules(ink::Engine&) {}

}  // namespace inktide
