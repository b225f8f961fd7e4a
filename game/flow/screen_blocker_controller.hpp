#pragma once
// The full-screen black panel of layer "BLOCKER": fades the picture to black and back for scene starts and
// scripted moments. When clear it is deactivated, so it never catches pointer input.
#include "engine/core/object.hpp"
#include "engine/ui/canvas_group.hpp"
#include "framework/core/qel_event.hpp"
#include "framework/ui/base_ui_controller.hpp"

class ScreenBlockerController : public QEL::UI::BaseUIController {
 public:
  // Raised when the panel has become opaque.
  QEL::Core::Event<ScreenBlockerController> OnShow;
  // Raised when the panel has become transparent and been deactivated.
  QEL::Core::Event<ScreenBlockerController> OnHide;

  ink::Ref<ink::ui::CanvasGroup> m_Blocker;

  void InitController(std::shared_ptr<QEL::Core::QELAbstractDisposable> data) override;
  void DisableBlocker();
  // Linear fades to opaque / clear reaching their end `delay + duration` seconds from now. A new fade does not stop
  // one still running.
  void Show(float duration, float delay);
  void Hide(float duration, float delay);
  void OnDisposed() override;

  template <class F>
  static void reflect(F& f) {
    f.field("m_Blocker", &ScreenBlockerController::m_Blocker);
  }

 private:
  ink::ui::CanvasGroup& Panel() const;
  void FadePanel(float alpha, float duration, float delay, std::function<void()> done);
};
