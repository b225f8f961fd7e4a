#include "framework/core/asset_manager.hpp"

namespace QEL::Core {

std::shared_ptr<ink::Asset> AssetManager::lookup(std::string_view assetKey) {
  const std::string key = ink::Resources::normalize(assetKey);
  auto it = m_Assets.find(key);
  if (it == m_Assets.end()) {
    // A miss is logged once by the store and then remembered: it is not retried this run.
    it = m_Assets.emplace(key, resources().loadAny(assetKey)).first;
  }
  return it->second;
}

const std::vector<std::shared_ptr<ink::Asset>>& AssetManager::sheet(std::string_view lookupKey) {
  const std::string key = ink::Resources::normalize(lookupKey);
  auto it = m_SpriteAssets.find(key);
  if (it == m_SpriteAssets.end()) it = m_SpriteAssets.emplace(key, resources().loadSubAssets(lookupKey)).first;
  return it->second;
}

ink::GameObject* AssetManager::CreateAsset(std::string_view assetKey) {
  auto tmpl = GetAsset<ink::Template>(assetKey);
  if (!tmpl || !tmpl->root()) return nullptr;
  return &ink::instantiate(*tmpl->root());
}

void AssetManager::OnDisposed() {
  m_Assets.clear();
  m_AssetsLists.clear();
  m_SpriteAssets.clear();
}

}  // namespace QEL::Core
