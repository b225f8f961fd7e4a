#pragma once
// The process-wide hub: the services built at boot, the chapter records, the play-through flags and the UI entry
// points every other part of the game uses. Created on first use and kept for the life of the process.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/core/object.hpp"

#include "framework/core/asset_manager.hpp"
#include "framework/core/qel_abstract_disposable.hpp"
#include "framework/core/qel_event.hpp"
#include "framework/data/player_settings.hpp"
#include "framework/ui/ui_hub.hpp"
#include "game/flow/chapter_manager.hpp"
#include "game/flow/generic_loader_data_vo.hpp"
#include "game/audio/audio_object_handle.hpp"
#include "game/hud/objective_constants.hpp"

class AchievementManager;
class AudioManager;
class CollectableDataVO;
class GameMenuController;
class DialogueDataVO;
class MainCrosshairController;
class MainSubtitlesController;
class ObjectiveDataVO;
class ObjectivesController;
class GameCamera;
class GenericLoaderController;
class HurtBordersController;
class PlayerController;
class ScreenBlockerController;
namespace QEL::UI {
class BaseUIController;
class UIManager;
}

// The UI manager reaches the hub through the UI hub interface, so the framework never names game code.
class GameManager : public QEL::Core::QELAbstractDisposable, public QEL::UI::UIHub {
 public:
  static GameManager& Instance();
  // Drops the process-wide instance so a test starts from a fresh hub.
  static void ResetInstanceForTests();

  std::shared_ptr<QEL::Core::AssetManager> AssetManager;
  std::shared_ptr<QEL::Data::PlayerSettings> PlayerSettings;
  std::shared_ptr<::AchievementManager> AchievementManager;
  // The manager lives on its persistent root object; the handle reads null once that object is gone.
  ink::Ref<::AudioManager> AudioManager;
  // Lives on the persistent "[UI MANAGER]" root; reads null once the reset path has destroyed it.
  ink::Ref<QEL::UI::UIManager> UIManager;
  // The chapter scene's player and camera rig register themselves; a scene load forgets them.
  ink::Ref<PlayerController> Player;
  ink::Ref<::GameCamera> GameCamera;
  std::shared_ptr<ChapterManager> ChapterOne;
  std::shared_ptr<ChapterManager> ChapterTwo;

  // Chapter scripts record their progress here; nothing in the game reads it back.
  ChapterObjectives CurrentObjective = ChapterObjectives::NONE;
  std::string CurrentChapter;
  bool hasChapterTwo_SavePoint = false;
  bool isDead = false;
  bool isGameLoaded = false;

  bool isPaused() const override { return isPaused_; }
  bool isPauseReady() const override { return isPauseReady_; }
  void LockPause() { isPauseReady_ = false; }
  void UnlockPause() { isPauseReady_ = true; }
  // Opens the pause menu; nothing while one is up.
  void Pause() override;
  // Starts the pause menu's exit; nothing without one. The menu is forgotten once it has played out.
  void Unpause() override;
  QEL::Core::AssetManager* UIAssets() override { return AssetManager.get(); }

  // ChapterTwo for TWO, otherwise ChapterOne.
  std::shared_ptr<ChapterManager> GetChapter(Chapters chapter) const { return chapter == Chapters::TWO ? ChapterTwo : ChapterOne; }
  // The build's version (the project's, which --version prints too), as "v1.2.0".
  static std::string GetProjectVersion() {
    return std::string("v" INKTIDE_VERSION_MAJOR ".") + INKTIDE_VERSION_MINOR + "." + GetPatchVersion();
  }
  static std::string GetPatchVersion() { return INKTIDE_VERSION_PATCH; }
  void Quit();

  // A clip by resource path, or none; a folder's clips in name order.
  ink::AssetPtr<ink::AudioClip> GetAudioClip(std::string_view assetKey) const;
  const std::vector<ink::AssetPtr<ink::AudioClip>>& GetAudioClips(std::string_view folderKey) const;

  // Loads a scene behind the loader screen, which is shown on first use and kept, hidden, for the next load.
  void LoadScene(std::shared_ptr<GenericLoaderDataVO> data);
  // Clears the in-game UI, every tween and every voice, then loads the chapter again (no controls picture).
  void ReloadChapter();
  void ReloadChapter(const std::string& chapter);
  // Removes the in-game UI at once, without exit animations; the loader and the screen blocker stay.
  void ClearAllGameUI();

  // Fades the full-screen blocker in / out (linear, `duration` seconds after `delay`); `onComplete`, when given,
  // runs when the fade has finished. The blocker is shown on first use and kept.
  void ShowScreenBlocker(float duration, float delay, std::function<void()> onComplete = {});
  void HideScreenBlocker(float duration, float delay, std::function<void()> onComplete = {});
  // The chapter title card; it removes itself after its sequence.
  void ShowChapterTitle(const std::string& chapter, const std::string& title, bool showBlocker);
  // The collectable pop-up; it removes itself, so the hub does not hold it.
  void ShowCollectable(std::shared_ptr<CollectableDataVO> dataVO);

  // Plays the line as queued dialogue with the record's pitch, priority and volume, and queues its subtitle (which
  // lasts the clip's length over the pitch) when subtitles are on. A line without a clip shows no subtitle.
  AudioObjectHandle ShowDialogue(const std::shared_ptr<DialogueDataVO>& dataVO);
  // Queues a subtitle on the overlay (shown on first use and kept) when subtitles are on.
  void ShowSubtitles(const std::string& text, float duration, bool isTrimmed);

  // Makes `data` the current objective and shows it, after any panel still up has left at once.
  void ShowObjective(std::shared_ptr<ObjectiveDataVO> data);
  // Shows the current objective again under "Current Objective:", to stay until killed; nothing without one.
  void ShowCurrentObjective();
  // Sends the shown panel away at once (closing the pause menu does). A pinned objective still waiting to replace
  // it is dropped with it, so a quick unpause never leaves the pinned panel up; a new objective still follows.
  void HideObjective();
  // Forgets the panel and the current objective without disposing either.
  void ClearObjective();
  const std::shared_ptr<ObjectiveDataVO>& CurrentObjectiveRecord() const { return m_CurrentObjective; }

  // One hit on the hurt borders (shown on first use); nothing once the player is dead. The fatal hit's end fades
  // all sound out over 1 s and then reloads the chapter.
  void ShowHurtBorder(bool isSilent);
  // Detaches the game camera for free flight, or puts it back under the player; a scene load ends the mode.
  void ToggleFreeCam();
  bool isFreeCam() const { return _isFreeCam; }

  // All three follow the crosshair setting: with it off, ShowCrosshair removes the crosshair and HideCrosshair
  // does nothing.
  void ShowCrosshair();
  void HideCrosshair();
  void KillCrosshair();

  // The hub outlives every reset, and each reset disposes what that boot built: disposal runs every time.
  void Dispose() override {
    IsDisposed = false;
    QELAbstractDisposable::Dispose();
  }
  void OnDisposed() override;

  // A held controller counts as absent once it has been disposed or its object destroyed.
  template <class T>
  static T* Held(const ink::Ref<T>& controller) {
    T* c = controller.get();
    return c && !c->IsDisposed && !c->isDestroyRequested() ? c : nullptr;
  }
  GenericLoaderController* Loader() const;
  ScreenBlockerController* ScreenBlocker() const;
  GameMenuController* PauseMenu() const;
  MainCrosshairController* Crosshair() const;
  MainSubtitlesController* Subtitles() const;
  ObjectivesController* ObjectivePanel() const;
  HurtBordersController* HurtBorders() const;

 protected:
  bool isPaused_ = false;
  bool isPauseReady_ = false;

 private:
  void HandleSceneOnLoaded(GenericLoaderController& sender, const QEL::Core::EventArgs& args);
  void HandleScreenBlockerOnShown(ScreenBlockerController& sender, const QEL::Core::EventArgs& args);
  void HandleScreenBlockerOnHidden(ScreenBlockerController& sender, const QEL::Core::EventArgs& args);
  void HandlePauseMenuPlayOutComplete(QEL::UI::BaseUIController& sender, const QEL::Core::EventArgs& args);
  void HandleHurtBordersOnHitMax(HurtBordersController& sender, const QEL::Core::EventArgs& args);
  void DisposeHurtBorders();
  bool StartFreeCam();
  void EndFreeCam();
  // Leaves free-camera mode without touching the camera: the scene that held it is going away.
  void ForgetFreeCam();
  void ForgetPlayer();
  ScreenBlockerController& RequireScreenBlocker();
  void HandleShowAfterObjectivePlayOutComplete(QEL::UI::BaseUIController& sender, const QEL::Core::EventArgs& args);
  // Replaces a panel still up (it leaves at once, then the current objective is shown) or shows the panel now.
  void ReplaceObjectivePanel();
  void ShowObjectivePanel();
  void DisposeObjective();
  void DisposeSubtitles();
  void DisposePauseMenu();
  QEL::UI::UIManager& RequireUIManager() const;

  ink::Ref<ScreenBlockerController> m_ScreenBlockerController;
  ink::Ref<GenericLoaderController> m_GenericLoader;
  ink::Ref<GameMenuController> m_PauseMenu;
  ink::Ref<MainCrosshairController> m_MainCrosshairController;
  ink::Ref<MainSubtitlesController> m_MainSubtitlesController;
  ink::Ref<ObjectivesController> m_ObjectiveController;
  ink::Ref<HurtBordersController> m_HurtBordersController;
  bool _isFreeCam = false;
  ink::Ref<ink::Transform> m_FreeCamParent;
  std::shared_ptr<ObjectiveDataVO> m_CurrentObjective;
  std::function<void()> m_BlockerOnShow;
  std::function<void()> m_BlockerOnHide;
};
