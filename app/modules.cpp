#include "app/modules.hpp"

#include "engine/app/engine.hpp"
#include "engine/audio/audio_module.hpp"

namespace inktide {

void installModules(ink::Engine& engine) {
  ink::installAudioModule(engine);
}

}  // namespace inktide
