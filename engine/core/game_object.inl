#pragma once
// Template members of GameObject and Component (included by game_object.hpp).
#include "engine/scene/component_registry.hpp"

namespace ink {

template <class TransformT>
GameObject& GameObject::createWith(std::string name) {
  GameObject& object = create(std::move(name));
  object.replaceTransform(std::make_unique<TransformT>(), ComponentRegistry::instance().ensure<TransformT>());
  return object;
}

template <class T>
T& GameObject::addComponent() {
  static_assert(std::is_base_of_v<Component, T>, "addComponent needs a component type");
  const ComponentType& type = ComponentRegistry::instance().ensure<T>();
  if constexpr (std::is_base_of_v<Transform, T>) {
    replaceTransform(std::make_unique<T>(), type);
    return static_cast<T&>(*transform_);
  } else {
    return static_cast<T&>(attach(std::make_unique<T>(), type));
  }
}

template <class T>
T* GameObject::getComponent() const {
  for (const auto& c : components_)
    if (auto* t = dynamic_cast<T*>(c.get()); t && !c->isDestroyRequested()) return t;
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::getComponents() const {
  std::vector<T*> out;
  for (const auto& c : components_)
    if (auto* t = dynamic_cast<T*>(c.get()); t && !c->isDestroyRequested()) out.push_back(t);
  return out;
}

template <class T>
T* GameObject::getComponentInChildren(bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy_ && !template_) return nullptr;
  if (T* own = getComponent<T>()) return own;
  for (Transform* child : transform_->children())
    if (T* found = child->gameObject().getComponentInChildren<T>(includeInactive)) return found;
  return nullptr;
}

template <class T>
std::vector<T*> GameObject::getComponentsInChildren(bool includeInactive) const {
  std::vector<T*> out;
  auto visit = [&](auto& self, const GameObject& object) -> void {
    if (!includeInactive && !object.activeInHierarchy_ && !object.template_) return;
    for (T* c : object.getComponents<T>()) out.push_back(c);
    for (Transform* child : object.transform_->children()) self(self, child->gameObject());
  };
  visit(visit, *this);
  return out;
}

template <class T>
T* GameObject::getComponentInParent() const {
  for (Transform* t = transform_; t; t = t->parent())
    if (T* found = t->gameObject().getComponent<T>()) return found;
  return nullptr;
}

template <class T>
T* Component::getComponent() const {
  return gameObject_->getComponent<T>();
}
template <class T>
T* Component::getComponentInChildren(bool includeInactive) const {
  return gameObject_->getComponentInChildren<T>(includeInactive);
}
template <class T>
T* Component::getComponentInParent() const {
  return gameObject_->getComponentInParent<T>();
}

}  // namespace ink
