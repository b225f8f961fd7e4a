/*
 * Runs the credits on one long tween sequence built during InitController, then on a chain of
 * sound completions. The end of the sequence brings up the surprise with a horror cue, the end of
 * the cue darkens the screen under a whoosh, and the end of the whoosh loads the reset scene. The
 * required parts are checked before Initialize, because the sizing and the tweens dereference them
 * untested.
 */
#include "game/menus/credits_screen_controller.hpp"

#include <stdexcept>

#include "engine/app/engine.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/ui/tweens/layout_tweens.hpp"
#include "game/audio/audio_manager.hpp"
#include "game/flow/game_manager.hpp"
#include "game/flow/ui_fade.hpp"
#include "game/menus/screen_units.hpp"

namespace {
// May be null, so callers test the result and carry on without sound.
AudioManager* Audio() { return GameManager::Instance().AudioManager.get(); }
}  // namespace

void CreditsScreenController::RequireParts() const {
  // The particles, the special background and the Chapter Two items are left out because they are
  // optional and tested where they are used.
  if (!m_Content || !m_DapploFace || !m_ScrollView || !m_CreditsCanvasGroup || !m_BlackOutImage ||
      !m_LightFlickerImage || !m_Background_01 || !m_EndChapterLbl)
    throw std::logic_error("The credits screen on '" + name() + "' is missing one of its parts");
}

void CreditsScreenController::InitController(std::shared_ptr<QEL::Core::QELAbstractDisposable> data) {
  BaseUIController::InitController(data);
  m_DataVO = DataAs<CreditsDataVO>(data);
  if (!m_DataVO) throw QEL::Core::InvalidCastError("The credits screen needs a CreditsDataVO, not none");
  RequireParts();
  GameManager& hub = GameManager::Instance();
  hub.LockPause();
  hub.KillCrosshair();
  hub.HideScreenBlocker(0.0f, 0.0f);
  if (AudioManager* audio = Audio()) audio->ListenerSetActive(true);
  Initialize();
}

void CreditsScreenController::Initialize() {
  SizeFace();
  if (!m_DataVO->IsChapterTwo)
    for (const auto& item : m_ChapterTwoItems)
      if (item) item->setActive(false);
  if (AudioManager* audio = Audio()) m_CreditsMusic = audio->Play(MUSIC_CLIP, AudioObjectType::SOUND_EFFECT, 0, false);
  UIFade::SetAlpha(*m_EndChapterLbl, 0.0f);
  m_CreditsCanvasGroup->setAlpha(0.0f);
  // The scroll starts at 1 and the sequence drives it down to 0.
  m_ScrollView->setVerticalNormalizedPosition(1.0f);
  m_BlackOutImage->setEnabled(true);
  StartFlicker();
  m_Sequence = DOCredits();
  m_Sequence.onComplete([this] { SurpriseEnding(); });
}

// The face fills the screen; the content ends with it, so the scroll's last stop is the face alone. Sized in canvas
// units, which are the screen's pixels over the canvas's scale.
void CreditsScreenController::SizeFace() {
  ink::ui::RectTransform& face = m_DapploFace->rectTransform();
  face.setSizeDelta(ScreenInCanvasUnits(*this));
  // The face's offset is negative below the top, so subtracting it adds the distance down to the
  // face: a height of 1080 at an offset of -5000 gives a content height of 6080.
  m_Content->setSizeDelta({0.0f, face.sizeDelta().y - face.anchoredPosition().y});
}

void CreditsScreenController::StartFlicker() {
  // Loops without end and is not part of the main sequence, so OnDisposed has to kill it through
  // the image.
  UIFade::To(*m_LightFlickerImage, 0.1f, 0.1f)
      .setEase(ink::Ease::Linear)
      .setLoops(ink::kInfiniteLoops, ink::LoopType::Yoyo);
}

ink::Sequence CreditsScreenController::DOCredits() {
  // Times are seconds from the start. The scroll runs from 7 to 117, the background fades out over
  // its last ten seconds, and the face then rests until 122. The final fade ends at 125, which
  // sets the length of the sequence and so the moment SurpriseEnding runs.
  ink::Sequence sequence = ink::tween::sequence();
  sequence.insert(0.0f, UIFade::To(*m_BlackOutImage, 0.0f, 1.0f))
      .insert(3.0f, UIFade::To(*m_EndChapterLbl, 1.0f, 1.0f))
      .insert(6.0f, UIFade::To(*m_EndChapterLbl, 0.0f, 1.0f))
      .insert(SCROLL_AT, UIFade::To(*m_CreditsCanvasGroup, 1.0f, 1.0f))
      .insert(SCROLL_AT,
              ink::tween::verticalNormalizedPos(*m_ScrollView, 0.0f, SCROLL_SECONDS).setEase(ink::Ease::Linear))
      .insertCallback(102.0f, [this] {
        if (m_Particles) m_Particles->stop();
      })
      .insert(107.0f, UIFade::To(*m_Background_01, 0.0f, 10.0f))
      .insert(122.0f, UIFade::To(*m_CreditsCanvasGroup, 0.0f, 3.0f).setEase(ink::Ease::Linear))
      .insertCallback(122.0f, [this] { FadeOutMusic(); })
      .setTarget(*this);
  return sequence;
}

void CreditsScreenController::FadeOutMusic() {
  // The fade works on its own copy of the handle, because OnDisposed may clear the member before
  // the three seconds are over and the music must still be stopped.
  const AudioObjectHandle music = m_CreditsMusic;
  const ink::Ref<CreditsScreenController> self(this);
  music.FadeVolume(0.0f, 3.0f, [self, music] {
    music.Stop();
    // The member is cleared only if the screen still exists and still holds this same music.
    if (self && self->m_CreditsMusic == music) self->m_CreditsMusic = {};
  });
}

void CreditsScreenController::SurpriseEnding() {
  UIFade::SetAlpha(*m_BlackOutImage, 1.0f);
  UIFade::To(*m_BlackOutImage, 0.0f, 1.0f);
  if (m_Background_Special) m_Background_Special->setActive(true);
  AudioManager* audio = Audio();
  AudioObjectHandle cue = audio ? audio->Play(HORROR_CUE_CLIP, AudioObjectType::SOUND_EFFECT, 0, false) : AudioObjectHandle();
  // Without a playing cue no completion would ever arrive, so the scene is loaded here instead of
  // leaving the screen stuck.
  if (cue) cue.AddOnComplete(this, &CreditsScreenController::HandleHorrorCueOnComplete);
  else ink::Engine::current().scenes().loadScene(RESET_SCENE);
}

void CreditsScreenController::HandleHorrorCueOnComplete(AudioObject& sender, const QEL::Core::EventArgs&) {
  sender.OnComplete.Remove(this, &CreditsScreenController::HandleHorrorCueOnComplete);
  // A cue shorter than a second would end while the picture is still fading in, and two tweens
  // would then pull the same alpha in opposite directions.
  ink::tween::killTarget(*m_BlackOutImage);
  UIFade::To(*m_BlackOutImage, 1.0f, 0.5f);
  AudioManager* audio = Audio();
  AudioObjectHandle whoosh = audio ? audio->Play(WHOOSH_CLIP, AudioObjectType::SOUND_EFFECT, 0, false) : AudioObjectHandle();
  // The same fallback as for the cue: no whoosh means no completion to wait for.
  if (whoosh) whoosh.AddOnComplete(this, &CreditsScreenController::HandleWhooshOnComplete);
  else ink::Engine::current().scenes().loadScene(RESET_SCENE);
}

void CreditsScreenController::HandleWhooshOnComplete(AudioObject& sender, const QEL::Core::EventArgs&) {
  sender.OnComplete.Remove(this, &CreditsScreenController::HandleWhooshOnComplete);
  ink::Engine::current().scenes().loadScene(RESET_SCENE);
}

void CreditsScreenController::OnDisposed() {
  if (m_LightFlickerImage) ink::tween::killTarget(*m_LightFlickerImage);
  // Reaches the main sequence, which DOCredits tied to this object; its callbacks use this and
  // must not run after disposal.
  ink::tween::killTarget(*this);
  m_Sequence = {};
  m_CreditsMusic = {};
  m_DataVO = nullptr;
  BaseUIController::OnDisposed();
}
