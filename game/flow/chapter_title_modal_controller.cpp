/*
 * Fills the card from its data object, lays it out and plays one timed sequence whose end kills
 * the card. InitController() has to run before PlayIn(), which reads m_DataVO and animates from
 * the alpha and scale set there. Disposal lets go of both the sequence and the data.
 */
#include "game/flow/chapter_title_modal_controller.hpp"

#include <stdexcept>

#include "engine/core/game_object.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "engine/tween/tweens.hpp"
#include "framework/core/asset_manager.hpp"
#include "game/flow/ui_fade.hpp"

void ChapterTitleModalController::RequireParts() const {
  if (!m_TitleAnchor || !m_QuoteStart || !m_QuoteEnd || !m_CanvasGroup || !m_Blocker || !m_ChapterLbl || !m_TitleLbl)
    throw std::logic_error("The chapter title card on '" + name() + "' is missing one of its parts");
}

void ChapterTitleModalController::InitController(std::shared_ptr<QEL::Core::QELAbstractDisposable> data) {
  BaseUIController::InitController(data);
  m_DataVO = DataAs<ChapterTitleDataVO>(data);
  if (!m_DataVO) throw QEL::Core::InvalidCastError("The chapter title card needs a ChapterTitleDataVO, not none");
  RequireParts();
  m_ChapterLbl->setText(m_DataVO->Chapter);
  m_TitleLbl->setText(m_DataVO->Title);
  m_Blocker->gameObject().setActive(m_DataVO->ShowBlocker);
  // Has to follow the title's setText(), because the quote offsets come from the width of that
  // text.
  PlaceQuotes();
  m_CanvasGroup->setAlpha(0.0f);
  m_TitleAnchor->setLocalScale(glm::vec3(kStartScale));
}

void ChapterTitleModalController::PlaceQuotes() {
  // Rebuilds the mesh first so that the width measured is the new title's. With a title 400 wide
  // and quotes 40 wide, w is 200 and q is 20, which puts the quotes at -220 and 220.
  m_TitleLbl->forceMeshUpdate();
  const float w = m_TitleLbl->renderedWidth() * 0.5f;
  const float q = m_QuoteStart->rectTransform().rect().width() * 0.5f;
  m_QuoteStart->rectTransform().setAnchoredPosition({-w - q, 0.0f});
  m_QuoteEnd->rectTransform().setAnchoredPosition({w + q, 0.0f});
}

void ChapterTitleModalController::PlayIn() {
  m_Sequence = ink::tween::sequence();
  m_Sequence.insert(0.0f, UIFade::To(*m_CanvasGroup, 1.0f, kCardFadeInSeconds))
      .insert(0.0f, ink::tween::scale(*m_TitleAnchor, 1.0f, kTitleGrowSeconds));
  if (m_DataVO->ShowBlocker) m_Sequence.insert(kBackdropFadeAt, UIFade::To(*m_Blocker, 0.0f, kBackdropFadeSeconds));
  // The backdrop's fade runs from 2.0 to 4.5 s and so overlaps this one, from 4.0 to 5.0 s.
  m_Sequence.insert(kCardFadeOutAt, UIFade::To(*m_CanvasGroup, 0.0f, kCardFadeOutSeconds))
      .setTarget(*this)
      .onComplete([this] { PlayInComplete(); });
}

void ChapterTitleModalController::PlayInComplete() { Kill(); }

void ChapterTitleModalController::OnDisposed() {
  if (!m_Sequence.isComplete()) m_Sequence.kill();  // a card disposed before its sequence ended
  m_Sequence = {};
  m_DataVO = nullptr;
  BaseUIController::OnDisposed();
}
