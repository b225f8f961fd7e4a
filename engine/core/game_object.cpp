/*
 * Builds game objects with their component lists and finds them by name or tag by scanning the
 * current world. Each object owns its components through components_, with the transform kept at
 * index 0. Before admission, attach and setActive change only the object; afterwards they also
 * notify the world. Destruction and scene moves are handed to the world.
 */
#include "engine/core/game_object.hpp"

#include "engine/core/world.hpp"
#include "engine/log/log.hpp"

namespace ink {

GameObject::GameObject() = default;
GameObject::~GameObject() = default;

GameObject& GameObject::create(std::string name) {
  World& world = World::current();
  GameObject& object = world.createObject(std::move(name), world.defaultScene());
  world.admit(object);
  return object;
}

// Owner, type, name and callback bits are all filled in before the world hears of the component,
// so whatever it runs in response can already use them.
Component& GameObject::attach(std::unique_ptr<Component> component, const ComponentType& type) {
  Component& c = *component;
  c.gameObject_ = this;
  c.type_ = &type;
  // The qualified call sets only this component's name; the override in Component would rename the
  // whole object.
  c.Object::setName(name());
  if (auto* b = dynamic_cast<Behaviour*>(&c)) b->callbacks_ = type.callbacks();
  components_.push_back(std::move(component));
  if (admitted_) World::current().onComponentAdded(c);
  return c;
}

// Swaps in a new transform while keeping the local pose, the children and the place among
// siblings. Ref handles to the old transform become null, and raw pointers to it dangle.
void GameObject::replaceTransform(std::unique_ptr<Transform> transform, const ComponentType& type) {
  Transform& t = *transform;
  t.gameObject_ = this;
  t.type_ = &type;
  t.Object::setName(name());
  if (transform_) {
    t.localPosition_ = transform_->localPosition_;
    t.localRotation_ = transform_->localRotation_;
    t.localScale_ = transform_->localScale_;
    t.children_ = std::move(transform_->children_);
    for (Transform* c : t.children_) c->parent_ = &t;
    if (Transform* parent = transform_->parent_) {
      // The index has to be read while the parent's list still holds the old transform.
      int index = transform_->siblingIndex();
      parent->children_[static_cast<size_t>(index)] = &t;
      t.parent_ = parent;
    }
    // This assignment destroys the old transform, so everything needed from it must have been
    // taken over by now.
    components_[0] = std::move(transform);
  } else {
    components_.insert(components_.begin(), std::move(transform));
  }
  transform_ = &t;
  t.markDirty();
}

Component* GameObject::addComponent(std::string_view typeName) {
  const ComponentType* type = ComponentRegistry::instance().find(typeName);
  if (!type) {
    log::error("Cannot add component '" + std::string(typeName) + "': no such component type");
    return nullptr;
  }
  // A transform type replaces the current transform instead of being appended, so the object keeps
  // a single one.
  if (type->isTransform()) {
    auto created = type->create();
    replaceTransform(std::unique_ptr<Transform>(static_cast<Transform*>(created.release())), *type);
    return transform_;
  }
  return &attach(type->create(), *type);
}

void GameObject::setName(std::string name) {
  // Uses the base setter because Component::setName calls back into this method and would recurse
  // without end.
  for (auto& c : components_) c->Object::setName(name);
  Object::setName(std::move(name));
}

void GameObject::setActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  if (admitted_) World::current().onActiveChanged(*this);
}

void GameObject::setLayer(int layer) {
  if (layer >= 0 && layer < 32) layer_ = layer;
}

namespace {
template <class Pred>
GameObject* findFirst(Pred pred) {
  GameObject* found = nullptr;
  World::current().forEachObject([&](GameObject& o) {
    // The callback cannot stop the scan, so the check on found keeps the first match.
    if (!found && o.activeInHierarchy() && !o.isDestroyRequested() && pred(o)) found = &o;
  });
  return found;
}
}  // namespace

GameObject* GameObject::find(std::string_view name) {
  size_t slash = name.find('/');
  if (slash == std::string_view::npos) return findFirst([&](GameObject& o) { return o.name() == name; });
  // For "Level/Door/Handle" the root name is "Level" and the rest, "Door/Handle", is looked up
  // below that root.
  std::string_view rootName = name.substr(0, slash), rest = name.substr(slash + 1);
  GameObject* root = findFirst([&](GameObject& o) { return !o.transform().parent() && o.name() == rootName; });
  Transform* t = root ? root->transform().find(rest) : nullptr;
  // Transform::find also returns inactive objects, so activity is checked again here.
  return t && t->gameObject().activeInHierarchy() ? &t->gameObject() : nullptr;
}

GameObject* GameObject::findWithTag(std::string_view tag) {
  return findFirst([&](GameObject& o) { return o.tag() == tag; });
}

std::vector<GameObject*> GameObject::findGameObjectsWithTag(std::string_view tag) {
  std::vector<GameObject*> out;
  World::current().forEachObject([&](GameObject& o) {
    if (o.activeInHierarchy() && !o.isDestroyRequested() && o.tag() == tag) out.push_back(&o);
  });
  return out;
}

void destroy(Object& object, float delaySeconds) { World::current().requestDestroy(object, delaySeconds); }

void dontDestroyOnLoad(GameObject& object) {
  World& world = World::current();
  // Passing a child moves the root of its hierarchy.
  GameObject& root = object.transform().root().gameObject();
  world.moveToScene(root, world.persistentScene());
}

}  // namespace ink
