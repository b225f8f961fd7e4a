/*
 * Builds the UI root, copies screens into its layers and routes the pause input. Init makes this
 * manager the current one, adopts the tagged scene objects and creates the layers, which must
 * exist before Show can place a screen. The registered hub supplies the asset store and holds the
 * pause state, so CopyInto fails without a hub and update does nothing.
 */
#include "framework/ui/ui_manager.hpp"

#include <stdexcept>

#include "engine/core/game_object.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/template.hpp"
#include "framework/controls/player_input.hpp"
#include "framework/core/asset_manager.hpp"
#include "framework/ui/ui_constants.hpp"
#include "framework/ui/ui_hub.hpp"

namespace QEL::UI {
namespace {
ink::Ref<UIManager>& current() {
  static ink::Ref<UIManager> manager;
  return manager;
}

ink::GameObject& requireTagged(std::string_view tag) {
  ink::GameObject* object = ink::GameObject::findWithTag(tag);
  if (!object) throw std::runtime_error("UIManager: no object tagged '" + std::string(tag) + "' in the scene");
  return *object;
}
}  // namespace

UIManager& UIManager::Create() {
  return ink::GameObject::create("[UI MANAGER]").addComponent<UIManager>();
}

UIManager* UIManager::Current() { return current().get(); }

void UIManager::Init() {
  QELBehaviour::Init();
  current() = ink::Ref<UIManager>(this);
  ink::dontDestroyOnLoad(sceneObject());
  // Moved under this object, which outlives scene loads, so that it does too.
  requireTagged("UIVisualControls").transform().setParent(&node(), true);
  ink::Camera* camera = requireTagged("UICamera").getComponent<ink::Camera>();
  if (!camera) throw std::runtime_error("UIManager: the object tagged 'UICamera' has no Camera");
  Camera = ink::Ref<ink::Camera>(camera);
  UILayers.clear();
  for (const auto& row : QEL::Constants::UIConstants::LAYERS)
    UILayers.emplace(std::string(row.name), ink::Ref<UILayer>(&UILayer::Create(row.name, row.order, node())));
}

UILayer& UIManager::Layer(std::string_view layer) const {
  // The map's std::less<> comparator allows this lookup by string_view without building a string.
  auto it = UILayers.find(layer);
  // An empty ref counts as a missing name, so callers can use the returned layer without a check.
  if (it == UILayers.end() || !it->second) throw std::out_of_range("UIManager: no UI layer named '" + std::string(layer) + "'");
  return *it->second;
}

ink::GameObject& UIManager::CopyInto(std::string_view assetKey, UILayer& layer) {
  UIHub* hub = UIHub::Current();
  QEL::Core::AssetManager* assets = hub ? hub->UIAssets() : nullptr;
  if (!assets) throw std::runtime_error("UIManager: no asset manager to read '" + std::string(assetKey) + "' from");
  ink::GameObject* copy = assets->CreateAsset(assetKey);
  if (!copy) throw std::runtime_error("UIManager: no UI template at '" + std::string(assetKey) + "'");
  ink::Transform& t = copy->transform();
  const ink::Transform& parent = layer.node();
  t.setPositionAndRotation(parent.position(), parent.rotation());
  t.setLocalScale({1.0f, 1.0f, 1.0f});
  // The copy must be under the layer before Show calls InitController, which reads the depth from
  // its parent.
  t.setParent(&layer.node(), true);
  return *copy;
}

// Removes the copy before throwing, so a template of the wrong type leaves nothing behind. Being
// noreturn, it lets Show use the controller right after its null test.
void UIManager::RejectCopy(ink::GameObject& copy, std::string_view assetKey) {
  ink::destroy(copy);
  throw QEL::Core::InvalidCastError("UIManager: the UI template at '" + std::string(assetKey) +
                                    "' has no controller of the requested type");
}

void UIManager::ClearLayer(std::string_view layer) {
  // Acts on the first child that is not already leaving: with A leaving, then B and C, B is played
  // out and C stays. Returning at once also avoids walking a child list that the exit may have
  // changed.
  for (ink::Transform* child : Layer(layer).node().children()) {
    ink::GameObject& object = child->gameObject();
    if (object.isDestroyRequested()) continue;  // already leaving
    if (auto* controller = object.getComponent<BaseUIController>())
      controller->PlayOut();
    else
      ink::destroy(object);
    return;
  }
}

BaseUIController* UIManager::Prompt() const {
  for (ink::Transform* child : Layer(QEL::Constants::UIConstants::UI_LAYER_PROMPT).node().children()) {
    auto* controller = child->gameObject().getComponent<BaseUIController>();
    // A screen still playing its exit counts as live until it is disposed or its object is due for
    // destruction.
    if (controller && !controller->IsDisposed && !child->gameObject().isDestroyRequested()) return controller;
  }
  return nullptr;
}

void UIManager::update() {
  UIHub* hub = UIHub::Current();
  // The input is tested last, so it is not read until a hub is ready to pause.
  if (!hub || !hub->isPauseReady() || !QEL::Controls::PlayerInput::Pause()) return;
  // Unpausing under a prompt would leave its question standing over a game that runs on.
  if (BaseUIController* prompt = Prompt()) {
    // The press is used up here even if the prompt does nothing with it.
    prompt->OnPauseInput();
    return;
  }
  if (hub->isPaused())
    hub->Unpause();
  else
    hub->Pause();
}

}  // namespace QEL::UI
