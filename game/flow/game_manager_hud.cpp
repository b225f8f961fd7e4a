// The hub's heads-up entry points: dialogue and subtitles, the objective panel and the crosshair.
#include <stdexcept>

#include "framework/ui/ui_constants.hpp"
#include "framework/ui/ui_manager.hpp"
#include "game/audio/audio_manager.hpp"
#include "game/flow/game_manager.hpp"
#include "game/hud/collectable_modal_controller.hpp"
#include "game/hud/dialogue_data_vo.hpp"
#include "game/hud/main_crosshair_controller.hpp"
#include "game/hud/main_subtitles_controller.hpp"
#include "game/hud/objective_data_vo.hpp"
#include "game/hud/objectives_controller.hpp"

using QEL::Constants::UIConstants;

namespace {
constexpr const char* OBJECTIVE_WHOOSH = "Audio/SFX/SFX_HUD_whoosh_01";
}  // namespace

// A null result means there is no controller to use, so callers test for it before each use.
MainCrosshairController* GameManager::Crosshair() const { return Held(m_MainCrosshairController); }
MainSubtitlesController* GameManager::Subtitles() const { return Held(m_MainSubtitlesController); }
ObjectivesController* GameManager::ObjectivePanel() const { return Held(m_ObjectiveController); }

// The returned handle lets the caller follow the voice. It is empty when the hub has no audio
// manager, in which case no subtitle appears either.
AudioObjectHandle GameManager::ShowDialogue(const std::shared_ptr<DialogueDataVO>& dataVO) {
  if (!dataVO) throw std::invalid_argument("GameManager::ShowDialogue needs a DialogueDataVO, not none");
  ::AudioManager* audio = AudioManager.get();
  if (!audio) return {};
  // A clip set directly on the data wins over the Dialogue entry, which is used only when there is
  // no clip.
  AudioObjectHandle voice = dataVO->DialogueClip
                                ? audio->Play(dataVO->DialogueClip, AudioObjectType::DIALOGUE, 0, true)
                                : audio->Play(dataVO->Dialogue, AudioObjectType::DIALOGUE, 0, true);
  // The lines below need both a source and a clip, the clip for its length. Without them the
  // handle goes back untouched and no subtitle is shown.
  const bool hasClip = voice.Source() && voice.Clip();
  if (!hasClip) return voice;
  voice.SetPitch(dataVO->Pitch);
  voice.SetPriority(dataVO->Priority);
  voice.SetVolume(dataVO->Volume);
  if (!dataVO->Subtitles) return voice;
  SubtitleDataVO& subtitle = *dataVO->Subtitles;
  // A stopped voice (pitch 0) never ends by itself: its subtitle keeps the clip's own length instead of forever.
  const float length = voice.Clip()->length();
  // Pitch also changes playing speed, so a 6 second clip lasts 4 seconds at pitch 1.5 and 12 at
  // pitch 0.5. The result is written into the caller's shared data and worked out afresh on each
  // call.
  subtitle.Duration = dataVO->Pitch > 0.0f ? length / dataVO->Pitch : length;
  ShowSubtitles(subtitle.Subtitles, subtitle.Duration, subtitle.IsTrimmed);
  return voice;
}

void GameManager::ShowCollectable(std::shared_ptr<CollectableDataVO> dataVO) {
  if (!dataVO) throw std::invalid_argument("GameManager::ShowCollectable needs a CollectableDataVO, not none");
  RequireUIManager().Show<CollectableModalController>(CollectableModalController::ASSET_KEY,
                                                      UIConstants::UI_LAYER_MODAL, std::move(dataVO));
}

void GameManager::ShowSubtitles(const std::string& text, float duration, bool isTrimmed) {
  // Missing settings count as subtitles switched off.
  if (!PlayerSettings || !PlayerSettings->Subtitles) return;
  MainSubtitlesController* overlay = Subtitles();
  if (!overlay) {
    overlay = RequireUIManager().Show<MainSubtitlesController>("UI/Subtitles/MainSubtitlesController",
                                                               UIConstants::UI_LAYER_SUBTITLES, nullptr);
    // The overlay is kept after its first use, so later lines go to the same controller.
    m_MainSubtitlesController = ink::Ref<MainSubtitlesController>(overlay);
  }
  overlay->ShowSubtitles(text, duration, isTrimmed);
}

void GameManager::DisposeSubtitles() {
  if (MainSubtitlesController* overlay = Subtitles()) overlay->Dispose();
  // Dropping the reference makes the next ShowSubtitles create a new overlay.
  m_MainSubtitlesController = nullptr;
}

void GameManager::ShowObjective(std::shared_ptr<ObjectiveDataVO> data) {
  if (!data) throw std::invalid_argument("GameManager::ShowObjective needs an ObjectiveDataVO, not none");
  if (::AudioManager* audio = AudioManager.get()) audio->Play(OBJECTIVE_WHOOSH, AudioObjectType::SOUND_EFFECT, 0, false);
  // Stored before the panel is replaced, because ShowObjectivePanel reads this field, possibly
  // only after the old panel has left. If two objectives arrive during that time, the later one is
  // shown.
  m_CurrentObjective = std::move(data);
  ReplaceObjectivePanel();
}

void GameManager::ShowCurrentObjective() {
  if (!m_CurrentObjective) return;
  // The held objective is changed in place, so it stays marked as current afterwards, and
  // HideObjective depends on that mark.
  m_CurrentObjective->Header = ObjectiveConstants::CURRENT_OBJECTIVE_HEADER;
  m_CurrentObjective->IsCurrentObjective = true;
  m_CurrentObjective->Delay = 0.0f;
  ReplaceObjectivePanel();
}

// With no panel up, the new one opens at once. Otherwise the old panel is hidden first and its
// play-out event opens the next, so the two never overlap.
void GameManager::ReplaceObjectivePanel() {
  ObjectivesController* shown = ObjectivePanel();
  if (!shown) {
    ShowObjectivePanel();
    return;
  }
  // Removing before adding keeps a single subscription when requests repeat while the panel is
  // leaving; a second one would open the panel twice.
  shown->OnPlayOutComplete.Remove(this, &GameManager::HandleShowAfterObjectivePlayOutComplete);
  shown->OnPlayOutComplete.Add(this, &GameManager::HandleShowAfterObjectivePlayOutComplete);
  shown->Hide();
}

void GameManager::HandleShowAfterObjectivePlayOutComplete(QEL::UI::BaseUIController& sender,
                                                           const QEL::Core::EventArgs&) {
  // The handler serves one replacement only, so a later plain hide does not open a panel again.
  sender.OnPlayOutComplete.Remove(this, &GameManager::HandleShowAfterObjectivePlayOutComplete);
  // Cleared while the old panel was leaving: there is nothing left to show.
  if (m_CurrentObjective) ShowObjectivePanel();
}

void GameManager::ShowObjectivePanel() {
  ObjectivesController* panel = RequireUIManager().Show<ObjectivesController>(
      "UI/Objectives/ObjectiveController", UIConstants::UI_LAYER_OBJECTIVE, m_CurrentObjective);
  m_ObjectiveController = ink::Ref<ObjectivesController>(panel);
}

void GameManager::HideObjective() {
  ObjectivesController* shown = ObjectivePanel();
  if (!shown) return;
  // For a recalled objective, a waiting replacement is called off, or this hide would end by
  // showing the panel again. An objective without the mark keeps its handler, and its panel still
  // follows.
  if (m_CurrentObjective && m_CurrentObjective->IsCurrentObjective)
    shown->OnPlayOutComplete.Remove(this, &GameManager::HandleShowAfterObjectivePlayOutComplete);
  shown->Hide();
}

// Lets go of the panel and the objective without hiding or disposing either, unlike
// DisposeObjective. A replacement still waiting then finds no objective and opens nothing.
void GameManager::ClearObjective() {
  m_ObjectiveController = nullptr;
  m_CurrentObjective = nullptr;
}

void GameManager::DisposeObjective() {
  if (ObjectivesController* panel = ObjectivePanel()) panel->Dispose();
  m_ObjectiveController = nullptr;
  if (m_CurrentObjective) m_CurrentObjective->Dispose();
  m_CurrentObjective = nullptr;
}

void GameManager::ShowCrosshair() {
  // With the setting off, a crosshair already up is disposed, so calling this after the setting
  // changes is enough to apply it.
  if (!PlayerSettings || !PlayerSettings->Crosshair) {
    KillCrosshair();
    return;
  }
  if (MainCrosshairController* crosshair = Crosshair()) {
    crosshair->Show();
    return;
  }
  MainCrosshairController* crosshair = RequireUIManager().Show<MainCrosshairController>(
      "UI/Crosshairs/MainCrosshairController", UIConstants::UI_LAYER_CROSSHAIR, nullptr);
  m_MainCrosshairController = ink::Ref<MainCrosshairController>(crosshair);
}

void GameManager::HideCrosshair() {
  if (!PlayerSettings || !PlayerSettings->Crosshair) return;
  // The controller stays referenced, so the next ShowCrosshair shows it again instead of creating
  // another.
  if (MainCrosshairController* crosshair = Crosshair()) crosshair->Hide();
}

void GameManager::KillCrosshair() {
  if (MainCrosshairController* crosshair = Crosshair()) crosshair->Dispose();
  m_MainCrosshairController = nullptr;
}
