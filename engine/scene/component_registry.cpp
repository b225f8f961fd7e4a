/*
 * Stores the component types and looks them up by file name or C++ type. Entries are never
 * removed, so the pointers handed out last as long as the registry.
 */
#include "engine/scene/component_registry.hpp"

#include <cxxabi.h>

#include <cstdlib>

namespace ink {

ComponentRegistry& ComponentRegistry::instance() {
  static ComponentRegistry registry;
  return registry;
}

const ComponentType* ComponentRegistry::insert(std::unique_ptr<ComponentType> type) {
  const ComponentType* raw = type.get();
  // emplace() leaves an existing entry alone, so the first type to take a name keeps it.
  byName_.emplace(raw->name(), raw);
  byType_.emplace(raw->typeIndex(), raw);
  types_.push_back(std::move(type));
  return raw;
}

const ComponentType* ComponentRegistry::find(std::string_view name) const {
  auto it = byName_.find(std::string(name));
  return it == byName_.end() ? nullptr : it->second;
}

const ComponentType* ComponentRegistry::find(std::type_index type) const {
  auto it = byType_.find(type);
  return it == byType_.end() ? nullptr : it->second;
}

std::string ComponentRegistry::demangle(const char* name) {
  int status = 0;
  // __cxa_demangle allocates with malloc, hence std::free. If it fails, the raw name is used.
  std::unique_ptr<char, void (*)(void*)> out(abi::__cxa_demangle(name, nullptr, nullptr, &status), std::free);
  std::string full = status == 0 && out ? out.get() : name;
  // "ink::Transform" -> "Transform": files name types without namespaces.
  auto colon = full.rfind("::");
  return colon == std::string::npos ? full : full.substr(colon + 2);
}

}  // namespace ink
