#pragma once
// Cached loading of assets by resource path. Each path is read from the resource store once per run; a missing asset
// is cached as missing too. Entries are keyed by the path itself (and the requested kind for folders), so two paths
// can never share an entry.
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/app/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/resources/resources.hpp"
#include "engine/scene/template.hpp"
#include "framework/core/qel_abstract_disposable.hpp"

namespace QEL::Core {

// An asset exists at the path but is of another kind than the one asked for.
class InvalidCastError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class AssetManager : public QELAbstractDisposable {
 public:
  template <class T>
  std::shared_ptr<T> GetAsset(std::string_view assetKey) {
    std::shared_ptr<ink::Asset> asset = lookup(assetKey);
    if (!asset) return nullptr;
    auto typed = std::dynamic_pointer_cast<T>(asset);
    if (!typed) throw InvalidCastError("The asset at '" + std::string(assetKey) + "' is not of the requested kind");
    return typed;
  }

  // Every asset of kind T in the folder, in name order (callers pick numbered variants by index).
  template <class T>
  const std::vector<std::shared_ptr<T>>& GetAssets(std::string_view assetKey) {
    const std::string key = ink::Resources::normalize(assetKey) + "|" + typeid(T).name();
    auto it = m_AssetsLists.find(key);
    if (it == m_AssetsLists.end()) {
      auto list = std::make_shared<std::vector<std::shared_ptr<T>>>(resources().loadAll<T>(assetKey));
      it = m_AssetsLists.emplace(key, std::shared_ptr<void>(list)).first;
    }
    return *static_cast<const std::vector<std::shared_ptr<T>>*>(it->second.get());
  }

  // The named sub-asset of a sprite sheet, or null; an element of another kind is an invalid cast.
  template <class T>
  std::shared_ptr<T> GetSprite(std::string_view lookupKey, std::string_view assetKey) {
    for (const auto& a : sheet(lookupKey)) {
      if (!a || a->name() != assetKey) continue;
      auto typed = std::dynamic_pointer_cast<T>(a);
      if (!typed) throw InvalidCastError("The sprite '" + std::string(assetKey) + "' is not of the requested kind");
      return typed;
    }
    return nullptr;
  }

  // A new copy of the template at the path, placed in the active scene (its behaviours' Init runs during the call);
  // null when there is no such template.
  ink::GameObject* CreateAsset(std::string_view assetKey);
  template <class T>
  T* CreateAsset(std::string_view assetKey) {
    ink::GameObject* copy = CreateAsset(assetKey);
    return copy ? copy->getComponent<T>() : nullptr;
  }

  void OnDisposed() override;

 private:
  static ink::Resources& resources() { return ink::Engine::current().resources(); }
  std::shared_ptr<ink::Asset> lookup(std::string_view assetKey);
  const std::vector<std::shared_ptr<ink::Asset>>& sheet(std::string_view lookupKey);

  std::map<std::string, std::shared_ptr<ink::Asset>, std::less<>> m_Assets;
  std::string m_KeyScratch;
  std::map<std::string, std::shared_ptr<void>, std::less<>> m_AssetsLists;
  std::map<std::string, std::vector<std::shared_ptr<ink::Asset>>, std::less<>> m_SpriteAssets;
};

}  // namespace QEL::Core
