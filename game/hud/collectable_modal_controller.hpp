#pragma once
// The collectable pop-up of layer "MODAL": the picture of the item just found springs into the middle of the screen
// with its pick-up sound, rests, and shrinks away; the modal is gone 2.5 s after it was shown. Several may overlap.
// A picture missing from its sheet shows nothing, but its sound still plays.
#include <memory>
#include <string>

#include "engine/core/object.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/image.hpp"
#include "framework/ui/base_ui_controller.hpp"
#include "game/world/collectable_data_vo.hpp"

class CollectableModalController : public QEL::UI::BaseUIController {
 public:
  static constexpr const char* ASSET_KEY = "UI/Modals/CollectableModalController";
  static constexpr float ENTRANCE_SECONDS = 0.5f;
  static constexpr float EXIT_AT = 1.5f;
  static constexpr float EXIT_SECONDS = 0.5f;

  // `data` must be a CollectableDataVO.
  void InitController(std::shared_ptr<QEL::Core::QELAbstractDisposable> data) override;
  void PlayIn() override;
  // The modal leaves by itself; OnPlayInComplete is not raised.
  void PlayInComplete() override;
  void PlayOut() override;
  void Hide() { Kill(); }
  void OnDisposed() override;

  const std::shared_ptr<CollectableDataVO>& Data() const { return m_DataVO; }
  ink::ui::Image* Picture() const { return m_Collectable.get(); }

  template <class F>
  static void reflect(F& f) {
    f.field("m_Collectable", &CollectableModalController::m_Collectable);
  }

 private:
  bool HasPicture() const { return m_Collectable && m_Collectable->sprite(); }
  void StopTweens();

  ink::Ref<ink::ui::Image> m_Collectable;
  std::shared_ptr<CollectableDataVO> m_DataVO;
  // Kept apart from the record: a modal without a picture is disposed before its entrance, which still sounds.
  std::string m_ClipKey;
  bool m_IsLeaving = false;
};
