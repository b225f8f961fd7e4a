#pragma once
// A named node of the world with a transform and an ordered list of components.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/transform.hpp"

namespace ink {

class Scene;
class World;

class GameObject final : public Object {
 public:
  // Creates an active object in the active scene. Prefer these over constructing directly.
  static GameObject& create(std::string name = "GameObject");
  template <class TransformT>
  static GameObject& createWith(std::string name);  // with a derived transform (for example a UI rect)

  ~GameObject() override;

  Transform& transform() const { return *transform_; }

  template <class T>
  T& addComponent();
  // Adds a registered component type by name; nullptr when the name is unknown.
  Component* addComponent(std::string_view typeName);

  template <class T>
  T* getComponent() const;
  template <class T>
  std::vector<T*> getComponents() const;
  template <class T>
  T* getComponentInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> getComponentsInChildren(bool includeInactive = false) const;
  template <class T>
  T* getComponentInParent() const;
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  void setActive(bool active);

  const std::string& tag() const { return tag_; }
  void setTag(std::string tag) { tag_ = std::move(tag); }
  bool compareTag(std::string_view tag) const { return tag_ == tag; }
  int layer() const { return layer_; }
  void setLayer(int layer);

  Scene* scene() const { return scene_; }
  // A template's own objects are kept out of the world: no lifecycle, not found by searches.
  bool isTemplate() const { return template_; }
  bool isDestroyRequested() const { return destroyRequested_; }
  // True once the world runs the object's lifecycle (false while a loader or a copy is still building it).
  bool isAdmitted() const { return admitted_; }
  void setName(std::string name) override;

  // Searches every loaded scene, persistent objects included. Inactive objects are not found.
  static GameObject* find(std::string_view name);
  static GameObject* findWithTag(std::string_view tag);
  static std::vector<GameObject*> findGameObjectsWithTag(std::string_view tag);

 private:
  friend class World;
  friend class Transform;
  friend class SceneLoader;
  friend class Cloner;
  GameObject();
  Component& attach(std::unique_ptr<Component> component, const ComponentType& type);
  void replaceTransform(std::unique_ptr<Transform> transform, const ComponentType& type);
  void refreshActiveInHierarchy(bool parentActive);

  std::vector<std::unique_ptr<Component>> components_;
  Transform* transform_ = nullptr;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;  // becomes true when the world admits the object
  bool template_ = false;
  bool destroyRequested_ = false;
  bool admitted_ = false;  // its lifecycle runs (set once the world admits it)
  bool dying_ = false;
  Scene* scene_ = nullptr;
  int32_t worldIndex_ = -1;
};

// Destroys an object or a component at the end of this frame (or after `delaySeconds` of scaled time).
// Destroying a game object destroys its children too.
void destroy(Object& object, float delaySeconds = 0.0f);
inline void destroy(Object* object, float delaySeconds = 0.0f) {
  if (object) destroy(*object, delaySeconds);
}
// Moves a root object to the persistent scene so that single scene loads keep it.
void dontDestroyOnLoad(GameObject& object);

// Deep copy of an object (or a template's root) with its children and components' configured fields; references
// that point inside the copy are remapped to the copy. The copy goes into the active scene (or under `parent`) and
// its behaviours awake during this call.
GameObject& instantiate(const GameObject& original, Transform* parent = nullptr, bool worldPositionStays = false);
GameObject& instantiate(const GameObject& original, const glm::vec3& position, const glm::quat& rotation,
                        Transform* parent = nullptr);
template <class T>
  requires std::is_base_of_v<Component, T>
T& instantiate(const T& original, Transform* parent = nullptr) {
  GameObject& copy = instantiate(original.gameObject(), parent);
  return *copy.getComponent<T>();
}

}  // namespace ink

#include "engine/core/game_object.inl"
