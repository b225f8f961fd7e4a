#include "game/flow/game_manager.hpp"

#include <stdexcept>

#include "engine/app/engine.hpp"
#include "framework/ui/ui_constants.hpp"
#include "framework/ui/ui_manager.hpp"
#include "game/flow/generic_loader_controller.hpp"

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

QEL::UI::UIManager& GameManager::RequireUIManager() const {
  if (!UIManager) throw std::logic_error("GameManager: the UI manager has not been built (the boot has not run)");
  return *UIManager;
}

GenericLoaderController* GameManager::Loader() const { return Held(m_GenericLoader); }

void GameManager::LoadScene(std::shared_ptr<GenericLoaderDataVO> data) {
  isDead = false;
  isPaused_ = false;
  GenericLoaderController* loader = Loader();
  if (!loader) {
    loader = RequireUIManager().Show<GenericLoaderController>(
        "UI/Loaders/GenericLoaderController", QEL::Constants::UIConstants::UI_LAYER_LOADER, data);
    m_GenericLoader = ink::Ref<GenericLoaderController>(loader);
  }
  loader->LoadScene(data);
  loader->OnLoaded.Remove(this, &GameManager::HandleSceneOnLoaded);
  loader->OnLoaded.Add(this, &GameManager::HandleSceneOnLoaded);
}

void GameManager::HandleSceneOnLoaded(GenericLoaderController& sender, const QEL::Core::EventArgs&) {
  sender.OnLoaded.Remove(this, &GameManager::HandleSceneOnLoaded);
  sender.HideLoader();
}

void GameManager::OnDisposed() {
  isPaused_ = false;
  if (PlayerSettings) PlayerSettings->Dispose();
  if (ChapterOne) ChapterOne->Dispose();
  if (ChapterTwo) ChapterTwo->Dispose();
  QELAbstractDisposable::OnDisposed();
}
