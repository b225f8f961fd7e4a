#include "game/flow/game_manager.hpp"

#include "engine/app/engine.hpp"

namespace {
std::unique_ptr<GameManager>& instance() {
  static std::unique_ptr<GameManager> hub;
  return hub;
}
}  // namespace

GameManager& GameManager::Instance() {
  if (!instance()) {
    instance() = std::make_unique<GameManager>();
    QEL::UI::UIHub::Register(instance().get());
  }
  return *instance();
}

void GameManager::ResetInstanceForTests() { instance().reset(); }

ink::AssetPtr<ink::AudioClip> GameManager::GetAudioClip(std::string_view assetKey) const {
  return AssetManager ? AssetManager->GetAsset<ink::AudioClip>(assetKey) : nullptr;
}

const std::vector<ink::AssetPtr<ink::AudioClip>>& GameManager::GetAudioClips(std::string_view folderKey) const {
  static const std::vector<ink::AssetPtr<ink::AudioClip>> none;
  return AssetManager ? AssetManager->GetAssets<ink::AudioClip>(folderKey) : none;
}

void GameManager::Quit() { ink::Engine::current().quit(); }

void GameManager::OnDisposed() {
  isPaused_ = false;
  if (PlayerSettings) PlayerSettings->Dispose();
  if (ChapterOne) ChapterOne->Dispose();
  if (ChapterTwo) ChapterTwo->Dispose();
  QELAbstractDisposable::OnDisposed();
}
