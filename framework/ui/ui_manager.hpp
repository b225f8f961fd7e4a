#pragma once
// The UI's persistent root "[UI MANAGER]": thirteen ordered layers that screens are shown in, the UI camera, and the
// pause input polled each frame. Screens shown here survive scene loads until they play out or are disposed.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/object.hpp"
#include "framework/core/qel_abstract_disposable.hpp"
#include "framework/core/qel_behaviour.hpp"
#include "framework/ui/base_ui_controller.hpp"
#include "framework/ui/ui_layer.hpp"

namespace ink {
class Camera;
class GameObject;
}  // namespace ink

namespace QEL::UI {

class UIManager : public QEL::Core::QELBehaviour {
 public:
  ink::Ref<ink::Camera> Camera;
  std::map<std::string, ink::Ref<UILayer>, std::less<>> UILayers;

  // A new "[UI MANAGER]" object with its manager, set up at once.
  static UIManager& Create();
  // The most recently created manager that is still alive, or null.
  static UIManager* Current();

  void Init() override;

  // Copies the template at `assetKey` into `layer`, hands the controller its data and plays it in. An unknown layer,
  // a missing template or one without a T on its root is an error, and nothing is left shown.
  template <class T>
  T* Show(std::string_view assetKey, std::string_view layer, std::shared_ptr<QEL::Core::QELAbstractDisposable> data) {
    static_assert(std::is_base_of_v<BaseUIController, T>, "UI screens are shown as their controller type");
    UILayer& target = Layer(layer);
    ink::GameObject& copy = CopyInto(assetKey, target);
    T* controller = copy.getComponent<T>();
    if (!controller) RejectCopy(copy, assetKey);
    try {
      controller->InitController(std::move(data));
    } catch (...) {
      controller->Dispose();  // a screen that could not take its data is not left half set up
      throw;
    }
    controller->PlayIn();
    return controller;
  }

  // Plays out the layer's first screen (or destroys a first child that is not one); nothing on an empty layer.
  void ClearLayer(std::string_view layer);
  // Throws std::out_of_range for a name that is not a layer.
  UILayer& Layer(std::string_view layer) const;
  // The live screen of layer "PROMPT", or null.
  BaseUIController* Prompt() const;

  void update() override;

 private:
  ink::GameObject& CopyInto(std::string_view assetKey, UILayer& layer);
  [[noreturn]] static void RejectCopy(ink::GameObject& copy, std::string_view assetKey);
};

}  // namespace QEL::UI
