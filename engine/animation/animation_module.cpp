/*
 * Connects animation to an engine: it registers the component and the animated render properties,
 * then the loaders for clips, controllers and models, and last a hook that steps the
 * AnimationService with the engine's delta time.
 */
#include "engine/animation/animation_module.hpp"

#include "engine/animation/animation_service.hpp"
#include "engine/animation/animator.hpp"
#include "engine/animation/gltf_clips.hpp"
#include "engine/animation/render_properties.hpp"
#include "engine/resources/resources.hpp"
#include "engine/scene/component_registry.hpp"

namespace ink {

void installAnimationModule(Engine& engine) {
  registerComponent<Animator>("Animator");
  registerRenderAnimatedProperties();
  engine.resources().registerLoader(".anim", [](const std::filesystem::path& file, const std::string&) {
    return LoadedAsset{loadAnimationClipFile(file), {}};
  });
  engine.resources().registerLoader(".controller", [](const std::filesystem::path& file, const std::string&) {
    return LoadedAsset{loadAnimatorControllerFile(file), {}};
  });
  // Models bring their animations: this loader adds the clips to the meshes the render module reads.
  auto model = [](const std::filesystem::path& file, const std::string&) { return loadGltfModel(file); };
  // Text and binary glTF share one loader, so a change to it affects both extensions.
  engine.resources().registerLoader(".gltf", model);
  engine.resources().registerLoader(".glb", model);
  engine.service<AnimationService>();
  // The hook holds the engine by reference, so it must not run after the engine is gone.
  engine.addHook(Phase::Animation, [&engine] { engine.service<AnimationService>().step(engine.time().deltaTime()); });
}

}  // namespace ink
