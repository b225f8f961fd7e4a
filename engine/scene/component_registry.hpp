/*
 * Describes component types at run time, so that loading and cloning can work on a Component
 * without knowing its class. add<T>() captures T in small lambdas that create, read and copy it,
 * and stores them in a ComponentType behind type-erased functions. Callers then find that entry by
 * name or type_index and call through it. Registration has to come before any lookup by name.
 */
#pragma once
// Every component type the files may name, with how to create it and its reflected fields.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/component.hpp"
#include "engine/core/transform.hpp"
#include "engine/scene/fields.hpp"

namespace ink {

// Immutable to users: just the registry can construct one and fill in its fields.
class ComponentType {
 public:
  const std::string& name() const { return name_; }
  std::type_index typeIndex() const { return type_; }
  uint8_t callbacks() const { return callbacks_; }
  bool isTransform() const { return isTransform_; }

  std::unique_ptr<Component> create() const { return create_(); }
  void readFields(Component& target, const DataValue& value, LoadContext& ctx) const { read_(target, value, ctx); }
  // Both components must be of the type this entry describes, since the stored function casts them
  // without a check.
  void copyFields(const Component& source, Component& target, CloneContext& ctx) const {
    copy_(source, target, ctx);
  }

 private:
  friend class ComponentRegistry;
  ComponentType(std::string name, std::type_index type) : name_(std::move(name)), type_(type) {}
  std::string name_;
  std::type_index type_;
  uint8_t callbacks_ = 0;
  bool isTransform_ = false;
  std::function<std::unique_ptr<Component>()> create_;
  std::function<void(Component&, const DataValue&, LoadContext&)> read_;
  std::function<void(const Component&, Component&, CloneContext&)> copy_;
};

class ComponentRegistry {
 public:
  // The process-wide registry: component types are a property of the program, not of one engine.
  static ComponentRegistry& instance();

  // Registers T under `name` (idempotent). Types added by code without registering get their C++ name.
  template <class T>
  const ComponentType& add(std::string name);
  template <class T>
  const ComponentType& ensure();

  const ComponentType* find(std::string_view name) const;
  const ComponentType* find(std::type_index type) const;

 private:
  const ComponentType* insert(std::unique_ptr<ComponentType> type);
  static std::string demangle(const char* name);
  // Owns the entries. The maps below point to the heap objects, which do not move when this vector
  // grows.
  std::vector<std::unique_ptr<ComponentType>> types_;
  std::unordered_map<std::string, const ComponentType*> byName_;
  std::unordered_map<std::type_index, const ComponentType*> byType_;
};

// Identity is the C++ type, not the name: adding T again under another name returns the first
// entry, with its first name.
template <class T>
const ComponentType& ComponentRegistry::add(std::string name) {
  static_assert(std::is_base_of_v<Component, T>);
  if (const ComponentType* existing = find(std::type_index(typeid(T)))) return *existing;
  // The constructor is private, which std::make_unique cannot reach, so the friend calls new
  // itself.
  auto type = std::unique_ptr<ComponentType>(new ComponentType(std::move(name), typeid(T)));
  type->callbacks_ = callbackBitsOf<T>();
  type->isTransform_ = std::is_base_of_v<Transform, T>;
  type->create_ = [] { return std::unique_ptr<Component>(std::make_unique<T>()); };
  type->read_ = [](Component& c, const DataValue& v, LoadContext& ctx) {
    ink::readFields(static_cast<T&>(c), v, ctx, {"type"});
  };
  type->copy_ = [](const Component& s, Component& d, CloneContext& ctx) {
    ink::copyFields(static_cast<const T&>(s), static_cast<T&>(d), ctx);
  };
  return *insert(std::move(type));
}

// A name given earlier through add() wins; the demangled name, without namespaces, is a fallback
// for types not yet registered.
template <class T>
const ComponentType& ComponentRegistry::ensure() {
  if (const ComponentType* existing = find(std::type_index(typeid(T)))) return *existing;
  return add<T>(demangle(typeid(T).name()));
}

// Registers a component type; call from a module's install function.
template <class T>
const ComponentType& registerComponent(std::string name) {
  return ComponentRegistry::instance().add<T>(std::move(name));
}

}  // namespace ink
