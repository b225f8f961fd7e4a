/*
 * Makes the physics components known to the scene registry, loads the project's settings into the
 * world, and hooks the world into two engine phases: simulation and pose interpolation.
 */
#include "engine/physics/physics_module.hpp"

#include "engine/physics/character_controller.hpp"
#include "engine/physics/internal/world_impl.hpp"
#include "engine/physics/physics_settings.hpp"
#include "engine/physics/physics_world.hpp"
#include "engine/physics/primitive_colliders.hpp"
#include "engine/physics/rigidbody.hpp"
#include "engine/scene/component_registry.hpp"

namespace ink {

void installPhysicsModule(Engine& engine) {
  registerComponent<BoxCollider>("BoxCollider");
  registerComponent<SphereCollider>("SphereCollider");
  registerComponent<CapsuleCollider>("CapsuleCollider");
  registerComponent<MeshCollider>("MeshCollider");
  registerComponent<Rigidbody>("Rigidbody");
  registerComponent<CharacterController>("CharacterController");
  PhysicsWorld& world = engine.service<PhysicsWorld>();
  applyPhysicsSettings(world, engine.config().contentRoot / "ProjectSettings" / "Physics.json");
  // The hooks hold references, so the engine and the world must outlive them.
  engine.addHook(Phase::FixedStep, [&world, &engine] { world.step(engine.time().fixedDeltaTime()); });
  // Rendered poses of interpolating bodies, between the last two steps.
  engine.addHook(Phase::Animation, [&world, &engine] {
    const Time& t = engine.time();
    const float dt = t.fixedDeltaTime();
    // With a 0.02 step, time 1.015 and fixed time 1.0 give 0.75. A zero step gives 1 instead of
    // dividing by zero.
    const float alpha = dt > 0.0f ? std::clamp((t.time() - t.fixedTime()) / dt, 0.0f, 1.0f) : 1.0f;
    world.impl().interpolate(alpha);
  });
}

}  // namespace ink
