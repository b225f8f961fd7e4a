/*
 * Fills a new engine with what the program needs: the engine's modules first, then a rule for the
 * clear colour, then the game's component types. The runner calls it straight after constructing
 * the engine, before it pins the display, opens a window or loads a scene, because those steps
 * rely on what is installed here.
 */
#include "app/modules.hpp"

#include "engine/animation/animation_module.hpp"
#include "engine/app/engine.hpp"
#include "engine/audio/audio_module.hpp"
#include "engine/display/display_module.hpp"
#include "engine/input/input_module.hpp"
#include "engine/nav/nav_module.hpp"
#include "engine/net/net_module.hpp"
#include "engine/physics/meshes/physics_meshes.hpp"
#include "engine/physics/particles/physics_particles.hpp"
#include "engine/physics/physics_module.hpp"
#include "engine/platform/platform.hpp"
#include "engine/platform/platform_module.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/render_module.hpp"
#include "engine/render_gl/render_gl_module.hpp"
#include "engine/tween/tween_module.hpp"
#include "engine/ui/bridge/ui_bridge.hpp"
#include "engine/ui/ui_module.hpp"
#include "framework/controls/framework_controls_module.hpp"
#include "framework/ui/framework_ui_module.hpp"
#include "game/achievements/game_achievements_module.hpp"
#include "game/audio/game_audio_module.hpp"
#include "game/boot/game_boot_module.hpp"
#include "game/enemies/enemies_module.hpp"
#include "game/flow/game_flow_module.hpp"
#include "game/flow/title_screens_module.hpp"
#include "game/hud/hud_module.hpp"
#include "game/menus/game_menus_module.hpp"
#include "game/player/game_player_module.hpp"
#include "game/world/game_world_module.hpp"

namespace inktide {

void installModules(ink::Engine& engine) {
  ink::installInputModule(engine);
  ink::installDisplayModule(engine);
  ink::installNetModule(engine);
  ink::installAudioModule(engine);
  ink::installPhysicsModule(engine);
  ink::installNavModule(engine);
  ink::installTweenModule(engine);
  ink::installUiModule(engine);
  ink::installRenderModule(engine);
  ink::installAnimationModule(engine);  // after render: it takes over the model loaders
  // Has to stay above the findService call below: when no Platform is found, that block is skipped
  // silently and no clear colour source is set.
  ink::installPlatformModule(engine);
  ink::installRenderGlModule(engine);
  ink::installUiBridge(engine);
  ink::installPhysicsParticles(engine);
  ink::installPhysicsMeshes(engine);
  // The renderer's scene target starts from the main camera's background.
  if (auto* platform = engine.findService<ink::Platform>())
    platform->setClearColourSource([]() -> std::optional<glm::vec4> {
      // Looked up on each call instead of being captured, since the main camera changes with the
      // scenes while this callback stays in place.
      ink::Camera* camera = ink::Camera::main();
      // Between scenes (the boot, the reset) no camera draws: the game's screens fade through black, so black it is.
      if (!camera) return glm::vec4(0.0f, 0.0f, 0.0f, 1.0f);
      // An empty optional says that the camera names no plain colour. It differs from the black
      // above, which is a real colour for the case without a camera.
      if (camera->clearFlags != ink::CameraClearFlags::SolidColor) return std::nullopt;
      return camera->backgroundColor;
    });
  // The game's own component types.
  QEL::UI::installFrameworkUi();
  // These installers take no engine, unlike the ones above. They run before the first loadScene so
  // that the component types are there when a scene asks for them.
  QEL::Controls::installFrameworkControls();
  installGameAudio();
  installGameAchievements();
  installGameBoot();
  installEnemies();
  installGameMenus();
  installGameFlow();
  installTitleScreens();
  installHud();
  installGamePlayer();
  installGameWorld();
}

}  // namespace inktide
