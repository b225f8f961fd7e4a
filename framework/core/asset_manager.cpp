#include "framework/core/asset_manager.hpp"

namespace QEL::Core {

std::shared_ptr<ink::Asset> AssetManager::lookup(std::string_view assetKey) {
  // Normalised into a kept buffer: a cached lookup (every sound played by path) allocates nothing.
  ink::Resources::normalize(assetKey, m_KeyScratch);
  auto it = m_Assets.find(m_KeyScratch);
  if (it == m_Assets.end()) {
    // A miss is logged once by the store and then remembered: it is not retried this run.
    std::string key = m_KeyScratch;  // loading may look other assets up
    std::shared_ptr<ink::Asset> asset = resources().loadAny(assetKey);
    it = m_Assets.emplace(std::move(key), std::move(asset)).first;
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
