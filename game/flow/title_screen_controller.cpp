/*
 * Builds the title menu, reveals the screen and hands over to a chapter. InitController must come
 * first: it fetches the clips, lists the backgrounds and leaves the picture black, and PlayIn then
 * starts the sound and the looping tweens and lifts the black. Hovering a chapter item leads to
 * ShowBackground. Choosing one sets m_IsLeaving, fades picture and music, and ends in
 * LeaveForChapter.
 */
#include "game/flow/title_screen_controller.hpp"

#include "engine/app/engine.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "engine/tween/tweens.hpp"
#include "framework/controls/pointer.hpp"
#include "game/audio/audio_manager.hpp"
#include "game/flow/game_manager.hpp"
#include "game/flow/generic_loader_data_vo.hpp"
#include "game/flow/ui_fade.hpp"

using QEL::UI::Controls::BaseUIButton;

namespace {
constexpr float BACKGROUND_FADE_SECONDS = 0.5f;
constexpr float BLACKOUT_SECONDS = 0.5f;
// Just under MUSIC_FADE_SECONDS, so the picture is fully black 0.01 s before the end of the
// music's fade calls the loader.
constexpr float CHAPTER_TWO_BLACKOUT_SECONDS = 0.49f;
constexpr float MUSIC_FADE_SECONDS = 0.5f;
constexpr float FLICKER_ALPHA = 0.1f;
constexpr float FLICKER_SECONDS = 0.1f;
constexpr float BREATHING_SCALE = 1.05f;
constexpr float BREATHING_SECONDS = 5.0f;

// Looked up anew at each use and may be null; the callers then go on without sound.
AudioManager* audioManager() { return GameManager::Instance().AudioManager.get(); }
}  // namespace

void TitleScreenController::InitController(std::shared_ptr<QEL::Core::QELAbstractDisposable> data) {
  BaseUIController::InitController(std::move(data));
  GameManager& hub = GameManager::Instance();
  hub.LockPause();
  QEL::Controls::Pointer::ShowFree();
  if (AudioManager* audio = audioManager()) audio->ListenerSetActive(true);
  if (m_VersionLabel) m_VersionLabel->setText(GameManager::GetProjectVersion());
  BuildMenu();
  // The template is hidden only now, after BuildMenu has made its copies from it.
  if (m_MenuItemButton) m_MenuItemButton->gameObject().setActive(false);
  // The order gives the numbers ShowBackground takes: index 0 is background 1. A missing image
  // keeps its slot, so the numbering holds.
  m_Backgrounds = {m_Background_01, m_Background_02};
  if (m_BlackOutImage) m_BlackOutImage->setColor({0.0f, 0.0f, 0.0f, 1.0f});
  for (const auto& background : m_Backgrounds)
    if (background) background->setColor({1.0f, 1.0f, 1.0f, 0.0f});
  m_WhooshClip = hub.GetAudioClip(WHOOSH_CLIP);
  m_MusicClip = hub.GetAudioClip(MUSIC_CLIP);
}

void TitleScreenController::BuildMenu() {
  // Without a template or a container the menu stays empty, and the rest of the screen still
  // works.
  if (!m_MenuItemButton || !m_MenuItemContainer) return;
  MenuItemButton* chapterOne = AddMenuItem("Play Chapter One", [this] { StartChapterOne(); });
  MenuItemButton* chapterTwo = AddMenuItem("Play Chapter Two", [this] { StartChapterTwo(); });
  AddMenuItem("Quit", [] { GameManager::Instance().Quit(); });
  if (BaseUIButton* button = chapterOne->Button())
    button->OnEnter.Add(this, &TitleScreenController::HandleChapterOneButtonOnEnter);
  if (BaseUIButton* button = chapterTwo->Button())
    button->OnEnter.Add(this, &TitleScreenController::HandleChapterTwoButtonOnEnter);
}

MenuItemButton* TitleScreenController::AddMenuItem(const std::string& label, std::function<void()> callback) {
  MenuItemButton& item = ink::instantiate(*m_MenuItemButton, m_MenuItemContainer.get());
  ink::Transform& t = item.node();
  // Clears whatever offset the template had under its old parent. glm's quaternion takes w first,
  // so the rotation is the identity.
  t.setLocalPosition({0.0f, 0.0f, 0.0f});
  t.setLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  t.setLocalScale({1.0f, 1.0f, 1.0f});
  auto vo = MenuItemButtonDataVO::Create(label, std::move(callback));
  item.Init(*vo);
  item.OnSelected.Add(this, &TitleScreenController::HandleMenuItemOnSelected);
  m_MenuItems.emplace_back(&item);
  return &item;
}

void TitleScreenController::PlayIn() {
  if (AudioManager* audio = audioManager()) {
    audio->Play(m_WhooshClip, AudioObjectType::SOUND_EFFECT);
    m_TitleMusicAudioObject = audio->Play(m_MusicClip, AudioObjectType::MUSIC, -1);
  }
  // Each yoyo loop runs there and back, so the light repeats every 0.2 s and the breathing below
  // every 10 s. Neither ends by itself.
  if (ink::ui::Image* flicker = m_LightFlickerImage.get())
    UIFade::To(*flicker, FLICKER_ALPHA, FLICKER_SECONDS)
        .setEase(ink::Ease::Linear)
        .setLoops(ink::kInfiniteLoops, ink::LoopType::Yoyo);
  if (ink::ui::RectTransform* container = m_BackgroundContainer.get())
    ink::tween::scale(*container, BREATHING_SCALE, BREATHING_SECONDS)
        .setEase(ink::Ease::InOutQuad)
        .setLoops(ink::kInfiniteLoops, ink::LoopType::Yoyo);
  ShowBackground(1);
  if (ink::ui::Image* blackout = m_BlackOutImage.get())
    UIFade::To(*blackout, 0.0f, BLACKOUT_SECONDS).onComplete([this] { PlayInComplete(); });
  else
    PlayInComplete();
}

void TitleScreenController::ShowBackground(int number) {
  for (std::size_t i = 0; i < m_Backgrounds.size(); ++i) {
    ink::ui::Image* background = m_Backgrounds[i].get();
    if (!background) continue;
    // Stops the fade still running from an earlier hover, so the new one starts at the present
    // alpha and the two don't pull against each other. For number 2, index 0 gives 1 and fades to
    // 0, while index 1 gives 2 and fades to 1.
    ink::tween::killTarget(*background);
    UIFade::To(*background, static_cast<int>(i) + 1 == number ? 1.0f : 0.0f, BACKGROUND_FADE_SECONDS);
  }
}

void TitleScreenController::HandleMenuItemOnSelected(MenuItemButton& sender, const QEL::Core::EventArgs&) {
  for (const auto& item : m_MenuItems)
    if (item && item.get() != &sender) item->Deselect();
}

void TitleScreenController::HandleChapterOneButtonOnEnter(BaseUIButton&, const QEL::Core::EventArgs&) { ShowBackground(1); }
void TitleScreenController::HandleChapterTwoButtonOnEnter(BaseUIButton&, const QEL::Core::EventArgs&) { ShowBackground(2); }

void TitleScreenController::StartChapterOne() {
  // The flag is never reset, so a second click, or one on the other chapter during the fade, can't
  // start another load.
  if (m_IsLeaving) return;
  m_IsLeaving = true;
  if (ink::ui::Image* blackout = m_BlackOutImage.get()) UIFade::To(*blackout, 1.0f, BLACKOUT_SECONDS);
  m_TitleMusicAudioObject.FadeVolume(0.0f, BLACKOUT_SECONDS);
  // With this screen as its target, the call is cancelled by OnDisposed if the screen goes first.
  ink::tween::delayedCall(BLACKOUT_SECONDS, [this] { LeaveForChapter("ChapterOne"); }).setTarget(*this);
}

// The music's fade, not the picture's, decides when the loader takes over: the title is silent before it goes.
void TitleScreenController::StartChapterTwo() {
  if (m_IsLeaving) return;
  m_IsLeaving = true;
  if (ink::ui::Image* blackout = m_BlackOutImage.get())
    UIFade::To(*blackout, 1.0f, CHAPTER_TWO_BLACKOUT_SECONDS);
  // With no music to fade there is no fade to report its end, so a timer of the same length calls
  // the loader.
  if (m_TitleMusicAudioObject)
    m_TitleMusicAudioObject.FadeVolume(0.0f, MUSIC_FADE_SECONDS, [this] { LeaveForChapter("ChapterTwo"); });
  else
    ink::tween::delayedCall(MUSIC_FADE_SECONDS, [this] { LeaveForChapter("ChapterTwo"); }).setTarget(*this);
}

void TitleScreenController::LeaveForChapter(const std::string& sceneName) {
  StopMusic();
  if (AudioManager* audio = audioManager()) audio->ListenerSetActive(false);
  GameManager::Instance().LoadScene(std::make_shared<GenericLoaderDataVO>(sceneName, true));
  // Kill comes last because it ends this screen.
  Kill();
}

void TitleScreenController::StopMusic() {
  // The member is emptied before Stop, so anything Stop sets off already finds no music held. On a
  // chapter start this runs again from OnDisposed, with an empty handle.
  AudioObjectHandle music = m_TitleMusicAudioObject;
  m_TitleMusicAudioObject = {};
  music.Stop();
}

void TitleScreenController::StopLightFlicker() {
  if (m_LightFlickerImage) ink::tween::killTarget(*m_LightFlickerImage);
}

void TitleScreenController::OnDisposed() {
  StopLightFlicker();
  StopMusic();
  ink::tween::killTarget(*this);
  // The events hold this screen as a subscriber, so it unsubscribes while the list still leads to
  // the items. Both hover handlers are removed from each item, whichever it was given.
  for (std::size_t i = 0; i < m_MenuItems.size(); ++i) {
    MenuItemButton* item = m_MenuItems[i].get();
    if (!item) continue;
    item->OnSelected.Remove(this, &TitleScreenController::HandleMenuItemOnSelected);
    if (BaseUIButton* button = item->Button()) {
      button->OnEnter.Remove(this, &TitleScreenController::HandleChapterOneButtonOnEnter);
      button->OnEnter.Remove(this, &TitleScreenController::HandleChapterTwoButtonOnEnter);
    }
  }
  m_MenuItems.clear();
  m_Backgrounds.clear();
  m_WhooshClip = nullptr;
  m_MusicClip = nullptr;
  BaseUIController::OnDisposed();
}
