/*
 * Creates layer objects and fits their rectangles to the parent. Init reads Order, so Create
 * assigns it first.
 */
#include "framework/ui/ui_layer.hpp"

namespace QEL::UI {

UILayer& UILayer::Create(std::string_view layerName, float layerOrder, ink::Transform& layerParent) {
  ink::GameObject& object = ink::GameObject::create("[UI Layer] - " + std::string(layerName));
  UILayer& layer = object.addComponent<UILayer>();
  layer.Order = layerOrder;
  layer.Name = std::string(layerName);
  layer.Init(layerParent);
  return layer;
}

void UILayer::Init(ink::Transform& parent) {
  ink::ui::RectTransform* rect = ink::ui::rectOf(*this);
  if (!rect) rect = &sceneObject().addComponent<ink::ui::RectTransform>();
  // Parenting comes first, because the position, anchors and offsets below are relative to the
  // parent.
  rect->setParent(&parent, true);
  rect->setLocalPosition({0.0f, 0.0f, Order});
  rect->setLocalRotation(glm::quat(1.0f, 0.0f, 0.0f, 0.0f));
  rect->setLocalScale({1.0f, 1.0f, 1.0f});
  rect->setPivot({0.5f, 0.5f});
  // Anchors in opposite corners with zero offsets make the rectangle follow the parent's size.
  rect->setAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
  rect->setOffsetMin({0.0f, 0.0f});
  rect->setOffsetMax({0.0f, 0.0f});
}

// Relies on Init having given the object a RectTransform.
ink::ui::RectTransform& UILayer::rectTransform() { return *ink::ui::rectOf(*this); }

}  // namespace QEL::UI
