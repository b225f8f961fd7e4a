#pragma once
// The crosshair of layer "CROSSHAIR": a dot in the middle of the screen that fades in to a soft 0.6 alpha and out.
// A hidden crosshair is deactivated.
#include <memory>

#include "engine/core/object.hpp"
#include "engine/ui/image.hpp"
#include "framework/ui/base_ui_controller.hpp"

class MainCrosshairController : public QEL::UI::BaseUIController {
 public:
  static constexpr float SHOWN_ALPHA = 0.6f;
  static constexpr float FADE_SECONDS = 0.5f;

  ink::Ref<ink::ui::Image> m_Crosshair;

  void InitController(std::shared_ptr<QEL::Core::QELAbstractDisposable> data) override;
  // Shows, and counts as played in at once without waiting for the fade.
  void PlayIn() override;
  void Show();
  void Hide();
  void OnDisposed() override;

  template <class F>
  static void reflect(F& f) {
    f.field("m_Crosshair", &MainCrosshairController::m_Crosshair);
  }

 private:
  ink::ui::Image& Crosshair() const;
};
