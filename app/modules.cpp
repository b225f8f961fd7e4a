#include "app/modules.hpp"

#include "engine/animation/animation_module.hpp"
#include "engine/app/engine.hpp"
#include "engine/audio/audio_module.hpp"
#include "engine/display/display_module.hpp"
#include "engine/input/input_module.hpp"
#include "engine/net/net_module.hpp"
#include "engine/physics/physics_module.hpp"
#include "engine/platform/platform_module.hpp"
#include "engine/render/render_module.hpp"
#include "engine/tween/tween_module.hpp"
#include "game/audio/game_audio_module.hpp"

namespace inktide {

void installModules(ink::Engine& engine) {
  ink::installInputModule(engine);
  ink::installDisplayModule(engine);
  ink::installNetModule(engine);
  ink::installAudioModule(engine);
  ink::installPhysicsModule(engine);
  ink::installTweenModule(engine);
  ink::installRenderModule(engine);
  ink::installAnimationModule(engine);  // after render: it takes over the model loaders
  ink::installPlatformModule(engine);
  installGameAudio();
}

}  // namespace inktide
