/*
 * Provides the default life of a UI screen: InitController ties its canvas to the UI camera,
 * PlayIn reports completion at once, and PlayOut reports and then disposes. A subclass that
 * animates overrides PlayIn or PlayOut and calls the matching Complete method when the animation
 * ends; without PlayOutComplete the exit never disposes the screen.
 */
#include "framework/ui/base_ui_controller.hpp"

#include <cmath>
#include <stdexcept>

#include "engine/render/camera.hpp"
#include "engine/ui/bridge/camera_view_of.hpp"
#include "engine/ui/canvas.hpp"
#include "framework/core/qel_extensions.hpp"
#include "framework/ui/ui_manager.hpp"

namespace QEL::UI {

ink::ui::RectTransform& BaseUIController::rectTransform() {
  if (!rectTransform_) rectTransform_ = ink::Ref<ink::ui::RectTransform>(ink::ui::rectOf(*this));
  if (!rectTransform_) throw std::logic_error("The UI controller on '" + name() + "' has no RectTransform");
  return *rectTransform_;
}

void BaseUIController::InitController(std::shared_ptr<QEL::Core::QELAbstractDisposable> /*data*/) {
  auto* canvas = getComponent<ink::ui::Canvas>();
  if (!canvas) throw std::logic_error("The UI controller on '" + name() + "' has no Canvas on its object");
  UIManager* manager = getComponentInParent<UIManager>();
  // A controller outside the manager's tree still finds the current one. Without a camera the
  // canvas keeps its own settings.
  if (!manager) manager = UIManager::Current();
  ink::Camera* camera = manager ? manager->Camera.get() : nullptr;
  if (!camera) return;
  canvas->setRenderCamera(ink::ui::cameraProviderOf(*camera));
  const ink::Transform* layer = node().parent();
  const float layerZ = layer ? layer->position().z : 0.0f;
  const float planeDistance = std::abs(layerZ - camera->transform().position().z);
  canvas->setPlaneDistance(planeDistance);
  // Negated so that nearer layers sort higher: with the camera at z -1000, a layer at -160 gets
  // distance 840 and order -840, above one at -100 with -900.
  canvas->setSortingOrder(-static_cast<int>(planeDistance));
}

void BaseUIController::PlayIn() { PlayInComplete(); }
void BaseUIController::PlayInComplete() { QEL::Core::QELExtensions::Send(OnPlayInComplete, *this); }
void BaseUIController::PlayOut() { PlayOutComplete(); }
void BaseUIController::Kill() { PlayOut(); }

void BaseUIController::PlayOutComplete() {
  // Sent before Dispose, because OnDisposed clears the subscribers.
  QEL::Core::QELExtensions::Send(OnPlayOutComplete, *this);
  Dispose();
}

void BaseUIController::OnDisposed() {
  OnPlayInComplete.Clear();
  OnPlayOutComplete.Clear();
  rectTransform_ = nullptr;
  QELBehaviour::OnDisposed();
}

}  // namespace QEL::UI
