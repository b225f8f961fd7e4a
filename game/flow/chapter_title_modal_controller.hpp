#pragma once
// The chapter title card of layer "CHAPTERTITLE": the chapter line and the title between two quotation marks that
// hug it whatever its length, optionally over a black backdrop that dissolves while the title is up. It plays one
// five-second sequence and removes itself.
#include "engine/core/object.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "framework/ui/base_ui_controller.hpp"
#include "game/flow/chapter_title_data_vo.hpp"

class ChapterTitleModalController : public QEL::UI::BaseUIController {
 public:
  static constexpr float kStartScale = 0.8f;
  static constexpr float kCardFadeInSeconds = 2.0f;
  static constexpr float kTitleGrowSeconds = 5.0f;
  static constexpr float kBackdropFadeAt = 2.0f;
  static constexpr float kBackdropFadeSeconds = 2.5f;
  static constexpr float kCardFadeOutAt = 4.0f;
  static constexpr float kCardFadeOutSeconds = 1.0f;

  ink::Ref<ink::ui::RectTransform> m_TitleAnchor;
  ink::Ref<ink::ui::Image> m_QuoteStart;
  ink::Ref<ink::ui::Image> m_QuoteEnd;
  ink::Ref<ink::ui::CanvasGroup> m_CanvasGroup;
  ink::Ref<ink::ui::Image> m_Blocker;
  ink::Ref<ink::ui::Text> m_ChapterLbl;
  ink::Ref<ink::ui::Text> m_TitleLbl;

  // `data` must be a ChapterTitleDataVO.
  void InitController(std::shared_ptr<QEL::Core::QELAbstractDisposable> data) override;
  void PlayIn() override;
  // The card removes itself as soon as its sequence ends, without raising OnPlayInComplete.
  void PlayInComplete() override;
  void OnDisposed() override;

  const std::shared_ptr<ChapterTitleDataVO>& Data() const { return m_DataVO; }

  template <class F>
  static void reflect(F& f) {
    f.field("m_TitleAnchor", &ChapterTitleModalController::m_TitleAnchor);
    f.field("m_QuoteStart", &ChapterTitleModalController::m_QuoteStart);
    f.field("m_QuoteEnd", &ChapterTitleModalController::m_QuoteEnd);
    f.field("m_CanvasGroup", &ChapterTitleModalController::m_CanvasGroup);
    f.field("m_Blocker", &ChapterTitleModalController::m_Blocker);
    f.field("m_ChapterLbl", &ChapterTitleModalController::m_ChapterLbl);
    f.field("m_TitleLbl", &ChapterTitleModalController::m_TitleLbl);
  }

 private:
  void RequireParts() const;
  void PlaceQuotes();

  std::shared_ptr<ChapterTitleDataVO> m_DataVO;
  ink::Sequence m_Sequence;
};
