/*
 * Copies an object tree in two passes. mirror() first creates the objects and components and
 * records in the CloneContext which copy stands for which original; copyTree() then copies the
 * fields, when a reference to any mapped part of the tree can be redirected to its copy. The
 * instantiate() overloads build on this: they copy, set parent and pose, and admit the copy to the
 * world last.
 */
#include "engine/scene/cloner.hpp"

#include <vector>

#include "engine/app/engine.hpp"
#include "engine/core/world.hpp"
#include "engine/scene/component_registry.hpp"
#include "engine/scene/scene_manager.hpp"

namespace ink {

namespace {
struct Pair {
  const GameObject* original;
  GameObject* copy;
};

// Builds one object, then recurses into its children, so `pairs` lists parents before their
// children. Objects and components already marked for destruction are left out, along with the
// subtree of such a child.
GameObject& mirror(World& world, const GameObject& original, Scene* scene, bool asTemplate, Transform* parent,
                   CloneContext& ctx, std::vector<Pair>& pairs) {
  GameObject& copy = asTemplate ? world.createTemplateObject(original.name()) : world.createObject(original.name(), scene);
  copy.setTag(original.tag());
  copy.setLayer(original.layer());
  copy.setActive(original.activeSelf());
  const auto& components = original.components();
  for (size_t i = 0; i < components.size(); ++i) {
    const Component& c = *components[i];
    if (c.isDestroyRequested()) continue;
    if (i == 0) {
      // The new object already has a transform, so component 0 is added by name just when its type
      // differs. transform() is read again afterwards for the mapping.
      if (&c.type() != &copy.transform().type()) copy.addComponent(c.type().name());
      ctx.map(&c, &copy.transform());
      continue;
    }
    Component* made = copy.addComponent(c.type().name());
    ctx.map(&c, made);
  }
  const Transform& from = original.transform();
  Transform& to = copy.transform();
  to.setLocalPosition(from.localPosition());
  to.setLocalRotation(from.localRotation());
  to.setLocalScale(from.localScale());
  if (parent) {
    // Passing false keeps the local values set above instead of preserving the world pose.
    to.setParent(parent, false);
  }
  ctx.map(&original, &copy);
  pairs.push_back({&original, &copy});
  for (Transform* child : from.children())
    if (!child->gameObject().isDestroyRequested())
      mirror(world, child->gameObject(), scene, asTemplate, &to, ctx, pairs);
  return copy;
}
}  // namespace

GameObject& Cloner::copyTree(World& world, const GameObject& original, Scene* scene, bool asTemplate) {
  CloneContext ctx;
  std::vector<Pair> pairs;
  GameObject& root = mirror(world, original, scene, asTemplate, nullptr, ctx, pairs);
  for (const Pair& p : pairs) {
    const auto& from = p.original->components();
    const auto& to = p.copy->components();
    size_t j = 0;
    // `i` walks the original's components and `j` the copy's, which lack the skipped ones. With
    // [Transform, A (being destroyed), B] against [Transform, B], B at i = 2 meets j = 1. The
    // pairing must hold, because copyFields() casts both sides to the same type unchecked.
    for (size_t i = 0; i < from.size() && j < to.size(); ++i) {
      if (from[i]->isDestroyRequested()) continue;
      from[i]->type().copyFields(*from[i], *to[j], ctx);
      // A behaviour switched off in the original is off in the copy, before the copy wakes.
      if (const auto* behaviour = dynamic_cast<const Behaviour*>(from[i].get()))
        static_cast<Behaviour&>(*to[j]).setEnabled(behaviour->enabled());
      ++j;
    }
  }
  return root;
}

namespace {
// Copies `original` into the parent's scene (or the active one), lets `place` position it, then wakes it.
template <class Place>
GameObject& copyAndAdmit(const GameObject& original, Transform* parent, Place&& place) {
  World& world = World::current();
  Scene* scene = parent ? parent->gameObject().scene() : world.defaultScene();
  GameObject& copy = Cloner::copyTree(world, original, scene, false);
  // Placed before admit(), so that code run on waking finds the final parent and pose.
  place(copy.transform());
  world.admit(copy);
  return copy;
}
}  // namespace

GameObject& instantiate(const GameObject& original, Transform* parent, bool worldPositionStays) {
  return copyAndAdmit(original, parent, [&](Transform& t) {
    if (parent) t.setParent(parent, worldPositionStays);
  });
}

GameObject& instantiate(const GameObject& original, const glm::vec3& position, const glm::quat& rotation,
                        Transform* parent) {
  return copyAndAdmit(original, parent, [&](Transform& t) {
    // Parent first: the pose given by the caller is then applied to the object where it will stay.
    if (parent) t.setParent(parent, false);
    t.setPositionAndRotation(position, rotation);
  });
}

}  // namespace ink
