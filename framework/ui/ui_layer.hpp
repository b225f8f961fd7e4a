#pragma once
// One named layer of the UI: a rectangle stretched over its parent at local depth `Order`.
#include <string>
#include <string_view>

#include "engine/ui/rect_transform.hpp"
#include "framework/core/qel_behaviour.hpp"

namespace QEL::UI {

class UILayer : public QEL::Core::QELBehaviour {
 public:
  std::string Name;
  float Order = 0.0f;
  bool isActive = false;  // kept for screens that flag their layer; nothing reads it

  // A new object "[UI Layer] - <name>" with a layer, set up under `layerParent`.
  static UILayer& Create(std::string_view layerName, float layerOrder, ink::Transform& layerParent);

  using QELBehaviour::Init;
  void Init(ink::Transform& parent);
  ink::ui::RectTransform& rectTransform();
};

}  // namespace QEL::UI
