/*
 * Pops up a found item's picture with its sound, then removes itself. InitController looks up the
 * sprite and prepares the picture at zero scale and alpha, or calls Kill if there is none. PlayIn
 * runs the entrance, whose end reaches Kill through PlayInComplete, and PlayOut rests and shrinks
 * the picture before PlayOutComplete.
 */
#include "game/hud/collectable_modal_controller.hpp"

#include "engine/tween/transform_tweens.hpp"
#include "engine/tween/tweens.hpp"
#include "engine/ui/sprite.hpp"
#include "game/audio/audio_manager.hpp"
#include "game/flow/game_manager.hpp"
#include "game/flow/ui_fade.hpp"

void CollectableModalController::InitController(std::shared_ptr<QEL::Core::QELAbstractDisposable> data) {
  BaseUIController::InitController(data);
  m_DataVO = DataAs<CollectableDataVO>(data);
  if (!m_DataVO) throw QEL::Core::InvalidCastError("The collectable modal needs a CollectableDataVO, not none");
  m_ClipKey = m_DataVO->ClipKey;
  std::shared_ptr<ink::ui::Sprite> sprite;
  const auto& lookup = m_DataVO->SpriteLookup;
  if (QEL::Core::AssetManager* assets = GameManager::Instance().AssetManager.get(); assets && lookup)
    sprite = assets->GetSprite<ink::ui::Sprite>(lookup->Lookup, lookup->Sprite);
  if (m_Collectable) m_Collectable->setSprite(sprite);
  if (!HasPicture()) {
    Kill();
    return;
  }
  m_Collectable->setNativeSize();
  m_Collectable->rectTransform().setLocalScale(glm::vec3(0.0f));
  UIFade::SetAlpha(*m_Collectable, 0.0f);
}

void CollectableModalController::PlayIn() {
  if (!m_ClipKey.empty())
    if (AudioManager* audio = GameManager::Instance().AudioManager.get())
      audio->Play(m_ClipKey, AudioObjectType::SOUND_EFFECT, 0, false);
  // A modal killed in InitController for want of a picture gets this far for its sound only; the
  // lines below need the image.
  if (IsDisposed) return;
  UIFade::To(*m_Collectable, 1.0f, ENTRANCE_SECONDS);
  ink::tween::scale(m_Collectable->rectTransform(), 1.0f, ENTRANCE_SECONDS)
      .setEase(ink::Ease::OutBack)
      .onComplete([this] { PlayInComplete(); });
}

void CollectableModalController::PlayInComplete() { Kill(); }

void CollectableModalController::PlayOut() {
  // m_IsLeaving keeps a repeated call from starting a second exit.
  if (IsDisposed || m_IsLeaving) return;
  if (!HasPicture()) {
    PlayOutComplete();
    return;
  }
  m_IsLeaving = true;
  // EXIT_AT counts from here: 0.5 s of entrance, 1.5 s of rest and 0.5 s of shrinking make 2.5 s.
  ink::tween::sequence()
      .insert(EXIT_AT, UIFade::To(*m_Collectable, 0.0f, EXIT_SECONDS))
      .insert(EXIT_AT, ink::tween::scale(m_Collectable->rectTransform(), 0.0f, EXIT_SECONDS).setEase(ink::Ease::InBack))
      .setTarget(*this)
      .onComplete([this] { PlayOutComplete(); });
}

void CollectableModalController::StopTweens() {
  // The exit sequence targets this controller, the entrance fade the image and the entrance
  // scaling its rect transform, so all three are stopped.
  ink::tween::killTarget(*this);
  if (ink::ui::Image* image = m_Collectable.get()) {
    ink::tween::killTarget(*image);
    ink::tween::killTarget(image->rectTransform());
  }
}

void CollectableModalController::OnDisposed() {
  StopTweens();
  m_DataVO = nullptr;
  BaseUIController::OnDisposed();
}
