/*
 * Holds the services and drives scene loads, pausing, the screen blocker and the title card. UI
 * controllers are created through the UI manager on demand and kept as references that Held()
 * filters, so a destroyed one is simply shown anew. Follow-up work hangs on controller events: a
 * handler is subscribed when an action starts and removes itself when it fires. Reloading a
 * chapter clears UI, tweens and voices before it takes the ordinary LoadScene() path.
 */
#include "game/flow/game_manager.hpp"

#include <stdexcept>

#include "engine/app/engine.hpp"
#include "framework/ui/tween_util.hpp"
#include "framework/ui/ui_constants.hpp"
#include "framework/ui/ui_manager.hpp"
#include "game/achievements/achievement_manager.hpp"
#include "game/audio/audio_manager.hpp"
#include "game/flow/chapter_title_modal_controller.hpp"
#include "game/flow/generic_loader_controller.hpp"
#include "game/flow/screen_blocker_controller.hpp"
#include "game/menus/game_menu_controller.hpp"
#include "game/player/player_controller.hpp"

using QEL::Constants::UIConstants;

namespace {
std::unique_ptr<GameManager>& instance() {
  // Built on the first call, whatever the order of static initialisation elsewhere.
  static std::unique_ptr<GameManager> hub;
  return hub;
}
}  // namespace

GameManager& GameManager::Instance() {
  if (!instance()) {
    instance() = std::make_unique<GameManager>();
    // Inside the creation branch, so each new hub is registered once, including one made after
    // ResetInstanceForTests().
    QEL::UI::UIHub::Register(instance().get());
  }
  return *instance();
}

void GameManager::ResetInstanceForTests() { instance().reset(); }

ink::AssetPtr<ink::AudioClip> GameManager::GetAudioClip(std::string_view assetKey) const {
  return AssetManager ? AssetManager->GetAsset<ink::AudioClip>(assetKey) : nullptr;
}

const std::vector<ink::AssetPtr<ink::AudioClip>>& GameManager::GetAudioClips(std::string_view folderKey) const {
  // Static because the method returns a reference, which must outlive the call when there is no
  // asset manager.
  static const std::vector<ink::AssetPtr<ink::AudioClip>> none;
  return AssetManager ? AssetManager->GetAssets<ink::AudioClip>(folderKey) : none;
}

void GameManager::Quit() { ink::Engine::current().quit(); }

QEL::UI::UIManager& GameManager::RequireUIManager() const {
  // Pause(), LoadScene(), the blocker and the title card all come through here, so using them too
  // early gives this error and not a null dereference.
  if (!UIManager) throw std::logic_error("GameManager: the UI manager has not been built (the boot has not run)");
  return *UIManager;
}

GenericLoaderController* GameManager::Loader() const { return Held(m_GenericLoader); }
ScreenBlockerController* GameManager::ScreenBlocker() const { return Held(m_ScreenBlockerController); }
GameMenuController* GameManager::PauseMenu() const { return Held(m_PauseMenu); }

void GameManager::LoadScene(std::shared_ptr<GenericLoaderDataVO> data) {
  isDead = false;
  // The player, camera and play flags belong to the scene being left, so they are dropped before
  // the load begins.
  ForgetPlayer();
  ForgetFreeCam();
  isPaused_ = false;
  GenericLoaderController* loader = Loader();
  if (!loader) {
    loader = RequireUIManager().Show<GenericLoaderController>(
        "UI/Loaders/GenericLoaderController", UIConstants::UI_LAYER_LOADER, data);
    m_GenericLoader = ink::Ref<GenericLoaderController>(loader);
  }
  loader->LoadScene(data);
  // Remove before Add keeps a single subscription even if an earlier load never reported back.
  loader->OnLoaded.Remove(this, &GameManager::HandleSceneOnLoaded);
  loader->OnLoaded.Add(this, &GameManager::HandleSceneOnLoaded);
}

void GameManager::HandleSceneOnLoaded(GenericLoaderController& sender, const QEL::Core::EventArgs&) {
  sender.OnLoaded.Remove(this, &GameManager::HandleSceneOnLoaded);
  sender.HideLoader();
}

void GameManager::ReloadChapter() {
  ForgetPlayer();
  ReloadChapter(CurrentChapter);
}

void GameManager::ReloadChapter(const std::string& chapter) {
  ForgetPlayer();
  isDead = false;
  isPaused_ = false;
  ClearAllGameUI();
  // Has to come before LoadScene(), or it would also kill tweens the loader starts for this load.
  QEL::UI::TweenUtil::KillAll();
  if (AudioManager) AudioManager->ClearAll();
  LoadScene(std::make_shared<GenericLoaderDataVO>(chapter, false));
}

// Removed at once, without exits; the loader and the blocker are meant to outlive a reload.
void GameManager::ClearAllGameUI() {
  KillCrosshair();
  DisposeHurtBorders();
  DisposeObjective();
  DisposePauseMenu();
  DisposeSubtitles();
}

void GameManager::DisposePauseMenu() {
  if (GameMenuController* menu = PauseMenu()) {
    // Unsubscribed before disposal so that tearing the menu down cannot reach the handler that
    // unlocks the player.
    menu->OnPlayOutComplete.Remove(this, &GameManager::HandlePauseMenuPlayOutComplete);
    menu->Dispose();
  }
  m_PauseMenu = nullptr;
}

void GameManager::Pause() {
  // The two tests cover different moments: during the exit animation isPaused_ is already false
  // but the menu is still held, so a new pause is refused until it has gone. isPauseReady() is not
  // checked here and is left to the caller.
  if (PauseMenu() || isPaused_) return;
  GameMenuController* menu = RequireUIManager().Show<GameMenuController>("UI/Menus/GameMenuController",
                                                                         UIConstants::UI_LAYER_PAUSE, nullptr);
  // Set only after Show() has returned, so a failure there does not leave the game marked as
  // paused.
  isPaused_ = true;
  m_PauseMenu = ink::Ref<GameMenuController>(menu);
  menu->OnPlayOutComplete.Remove(this, &GameManager::HandlePauseMenuPlayOutComplete);
  menu->OnPlayOutComplete.Add(this, &GameManager::HandlePauseMenuPlayOutComplete);
  if (PlayerController* player = Player.get()) player->Lock();
  ShowCurrentObjective();
}

void GameManager::Unpause() {
  GameMenuController* menu = PauseMenu();
  if (!menu || !isPaused_) return;
  isPaused_ = false;
  // Only starts the exit. The player stays locked until HandlePauseMenuPlayOutComplete() runs.
  menu->Kill();
  // The pinned objective leaves with the menu, at once, even when it had not come up yet.
  HideObjective();
}

void GameManager::HandlePauseMenuPlayOutComplete(QEL::UI::BaseUIController& sender, const QEL::Core::EventArgs&) {
  sender.OnPlayOutComplete.Remove(this, &GameManager::HandlePauseMenuPlayOutComplete);
  m_PauseMenu = nullptr;
  // The player may have been forgotten by a scene load in the meantime, hence the null test.
  if (PlayerController* player = Player.get()) player->Unlock();
}

ScreenBlockerController& GameManager::RequireScreenBlocker() {
  ScreenBlockerController* blocker = ScreenBlocker();
  if (!blocker) {
    blocker = RequireUIManager().Show<ScreenBlockerController>("UI/Blocker/ScreenBlockerController",
                                                               UIConstants::UI_LAYER_BLOCKER, nullptr);
    m_ScreenBlockerController = ink::Ref<ScreenBlockerController>(blocker);
  }
  return *blocker;
}

void GameManager::ShowScreenBlocker(float duration, float delay, std::function<void()> onComplete) {
  ScreenBlockerController& blocker = RequireScreenBlocker();
  // There is one slot per direction: a second call before the fade ends replaces the first
  // callback, and a call without one clears it.
  m_BlockerOnShow = std::move(onComplete);
  blocker.Show(duration, delay);
  blocker.OnShow.Remove(this, &GameManager::HandleScreenBlockerOnShown);
  blocker.OnShow.Add(this, &GameManager::HandleScreenBlockerOnShown);
}

void GameManager::HideScreenBlocker(float duration, float delay, std::function<void()> onComplete) {
  ScreenBlockerController& blocker = RequireScreenBlocker();
  // Kept apart from m_BlockerOnShow, so starting a fade out does not overwrite the callback of a
  // fade in.
  m_BlockerOnHide = std::move(onComplete);
  blocker.Hide(duration, delay);
  blocker.OnHide.Remove(this, &GameManager::HandleScreenBlockerOnHidden);
  blocker.OnHide.Add(this, &GameManager::HandleScreenBlockerOnHidden);
}

void GameManager::HandleScreenBlockerOnShown(ScreenBlockerController& sender, const QEL::Core::EventArgs&) {
  sender.OnShow.Remove(this, &GameManager::HandleScreenBlockerOnShown);
  if (m_BlockerOnShow) m_BlockerOnShow();
}

void GameManager::HandleScreenBlockerOnHidden(ScreenBlockerController& sender, const QEL::Core::EventArgs&) {
  sender.OnHide.Remove(this, &GameManager::HandleScreenBlockerOnHidden);
  if (m_BlockerOnHide) m_BlockerOnHide();
}

void GameManager::ShowChapterTitle(const std::string& chapter, const std::string& title, bool showBlocker) {
  RequireUIManager().Show<ChapterTitleModalController>("UI/Modals/ChapterTitleModalController",
                                                       UIConstants::UI_LAYER_CHAPTERTITLE,
                                                       ChapterTitleDataVO::Create(chapter, title, showBlocker));
}

void GameManager::ForgetPlayer() {
  GameCamera.reset();
  Player.reset();
}

// Controller references are dropped here without disposing the controllers, while the settings,
// achievements and chapter records are disposed but stay referenced. The loader and blocker
// references are left alone, since Held() reads them as absent once their objects are gone.
void GameManager::OnDisposed() {
  isPaused_ = false;
  if (GameMenuController* menu = PauseMenu())
    menu->OnPlayOutComplete.Remove(this, &GameManager::HandlePauseMenuPlayOutComplete);
  m_PauseMenu = nullptr;
  m_MainCrosshairController = nullptr;
  m_MainSubtitlesController = nullptr;
  m_ObjectiveController = nullptr;
  m_HurtBordersController = nullptr;
  ForgetFreeCam();
  // A new play-through after the reset must not pin the last one's objective on its first pause.
  m_CurrentObjective = nullptr;
  ForgetPlayer();
  if (PlayerSettings) PlayerSettings->Dispose();
  // The achievement manager's back-end talks through the trophy client object the reset destroys: it goes with it,
  // and the next boot builds a new manager on the new client.
  if (AchievementManager) AchievementManager->Dispose();
  if (ChapterOne) ChapterOne->Dispose();
  if (ChapterTwo) ChapterTwo->Dispose();
  QELAbstractDisposable::OnDisposed();
}
