/*
 * Connects rendering to an engine: it registers the component types, the model and material
 * loaders and the built-in meshes, then sets up the render and particle services with their
 * per-frame hooks. The presence of RenderService marks an engine as already set up, so a repeated
 * call returns before changing anything.
 */
#include "engine/render/render_module.hpp"

#include "engine/app/engine.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/gltf_loader.hpp"
#include "engine/render/light.hpp"
#include "engine/render/material.hpp"
#include "engine/render/mesh_renderer.hpp"
#include "engine/render/particle_service.hpp"
#include "engine/render/particle_system.hpp"
#include "engine/render/post_processing.hpp"
#include "engine/render/render_service.hpp"
#include "engine/render/skinned_mesh_renderer.hpp"
#include "engine/resources/resources.hpp"
#include "engine/scene/component_registry.hpp"

namespace ink {

void installRenderModule(Engine& engine) {
  // Once per engine: the drawing backends install it too, and a second install would add its frame hooks again and
  // take the model loaders back from the animation module.
  if (engine.findService<RenderService>()) return;
  registerComponent<Camera>("Camera");
  registerComponent<MeshFilter>("MeshFilter");
  registerComponent<MeshRenderer>("MeshRenderer");
  registerComponent<SkinnedMeshRenderer>("SkinnedMeshRenderer");
  registerComponent<Light>("Light");
  // Registered under a name that differs from its class, so a lookup by name has to use
  // "RenderSettings".
  registerComponent<SceneRenderSettings>("RenderSettings");
  registerComponent<PostProcessStack>("PostProcessStack");
  registerComponent<AmbientOcclusion>("AmbientOcclusion");
  registerComponent<VolumetricLighting>("VolumetricLighting");
  registerComponent<ParticleSystem>("ParticleSystem");

  // Both model extensions share this loader, which ignores its second argument.
  auto gltf = [](const std::filesystem::path& file, const std::string&) { return loadGltfFile(file); };
  engine.resources().registerLoader(".gltf", gltf);
  engine.resources().registerLoader(".glb", gltf);
  engine.resources().registerLoader(".mat", [](const std::filesystem::path& file, const std::string&) {
    return LoadedAsset{loadMaterialFile(file), {}};
  });

  // Built-in meshes for scene files: "Primitives/Cube" and so on.
  const std::pair<const char*, PrimitiveType> primitives[] = {{"Cube", PrimitiveType::Cube}, {"Plane", PrimitiveType::Plane},
      {"Quad", PrimitiveType::Quad}, {"Cylinder", PrimitiveType::Cylinder}, {"Capsule", PrimitiveType::Capsule},
      {"Sphere", PrimitiveType::Sphere}};
  for (const auto& [name, type] : primitives) engine.resources().add(std::string("Primitives/") + name, Mesh::primitive(type));

  // Requesting the service here is what lets the check at the top recognise an installed engine on
  // the next call.
  engine.service<RenderService>();
  engine.service<ParticleService>();
  // The hooks hold the engine by reference, so they must not run after it is destroyed. Particles
  // advance by the engine's delta time in LateUpdate, separately from the Render hook that draws
  // the frame.
  engine.addHook(Phase::LateUpdate, [&engine] {
    engine.service<ParticleService>().step(engine.time().deltaTime());
  }, 100);
  engine.addHook(Phase::Render, [&engine] { engine.service<RenderService>().renderFrame(); });
}

}  // namespace ink
