#pragma once
// Deep copies of object trees for instantiate() and template instances.
namespace ink {

class GameObject;
class Scene;
class World;

class Cloner {
 public:
  // Copies `original` and its subtree with every component's reflected fields; references into the subtree are
  // remapped to the copy. The copy is not admitted: the caller places it, then admits it.
  static GameObject& copyTree(World& world, const GameObject& original, Scene* scene, bool asTemplate);
};

}  // namespace ink
