/*
 * Boots in two stages. Init() fills the GameManager hub with services, and InitOnComplete() loads
 * the menu scene, puts up the splash or title and disposes of this behaviour. The second stage
 * depends on the first, because the screen is shown through the hub's UI manager.
 */
#include "game/boot/initialize_game.hpp"

#include "engine/app/engine.hpp"
#include "engine/display/display.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/tween/tweens.hpp"
#include "framework/ui/ui_manager.hpp"
#include "game/achievements/achievement_manager.hpp"
#include "game/audio/audio_manager.hpp"
#include "game/flow/game_manager.hpp"
#include "game/flow/splash_screen_controller.hpp"
#include "game/flow/title_screen_controller.hpp"

namespace QEL::Core {

void InitializeGame::Init() {
  QELBehaviour::Init();
  m_GameManager = &GameManager::Instance();
  Initialize();
}

// Works on the hub alone and needs no instance. Each run puts new objects in place of the services
// already there, so nothing should hold on to an old one across a boot.
void InitializeGame::Initialize() {
  ink::Engine& engine = ink::Engine::current();
  GameManager& hub = GameManager::Instance();
  // The display service takes the frame rate when it exists; otherwise the engine's own setting
  // does.
  if (auto* display = engine.findService<ink::Display>())
    display->setTargetFrameRate(60);
  else
    engine.targetFrameRate = 60;
  // The asset manager comes first: every later step may load assets.
  hub.AssetManager = std::make_shared<AssetManager>();
  hub.PlayerSettings = std::make_shared<Data::PlayerSettings>();
  hub.PlayerSettings->InitializeResolution();
  // The trophy client's object first: the achievement manager's back-end talks through it.
  hub.AssetManager->CreateAsset("Managers/GameJoltManager");
  hub.AchievementManager = std::make_shared<::AchievementManager>();
  hub.AchievementManager->Init();
  hub.AudioManager = ink::Ref<::AudioManager>(::AudioManager::Create());
  ink::tween::resetDefaults();
  // Chapters are made anew as well, so whatever a ChapterManager held does not carry over on the
  // hub from an earlier run.
  hub.ChapterOne = std::make_shared<ChapterManager>(Chapters::ONE);
  hub.ChapterOne->AddCollectables(6);
  hub.ChapterTwo = std::make_shared<ChapterManager>(Chapters::TWO);
  hub.UIManager = ink::Ref<UI::UIManager>(UI::UIManager::Create());
}

void InitializeGame::InitOnComplete() {
  QELBehaviour::InitOnComplete();
  ink::Engine::current().scenes().loadScene("MainMenu");
  ShowFirstScreen();
  // Last, because ShowFirstScreen() still reads this object's m_ShowSpashScreen.
  Dispose();
}

// The splash once per process: a return to the main menu goes straight to the title.
void InitializeGame::ShowFirstScreen() const {
  GameManager& hub = GameManager::Instance();
  UI::UIManager* manager = hub.UIManager.get();
  if (!manager) return;
  if (m_ShowSpashScreen && !hub.isGameLoaded)
    manager->Show<SplashScreenController>(SplashScreenController::ASSET_KEY, SplashScreenController::LAYER, nullptr);
  else
    manager->Show<TitleScreenController>(TitleScreenController::ASSET_KEY, TitleScreenController::LAYER, nullptr);
}

void InitializeGame::OnDisposed() {
  // The hub is not owned here: only the pointer is cleared, and the services stay for the next
  // scene.
  m_GameManager = nullptr;
  QELBehaviour::OnDisposed();
}

}  // namespace QEL::Core
