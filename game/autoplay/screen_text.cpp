/*
 * Builds a list of the readable texts in the world and answers questions from it. A search first
 * goes through read, which rebuilds the list only when it is old enough; each active text then
 * passes add, which drops the invisible and works out layer, place and button. Answers can
 * therefore be up to five frames old, and references or pointers into the list hold only until the
 * next rebuild.
 */
#include "game/autoplay/screen_text.hpp"

#include "engine/app/engine.hpp"
#include "engine/core/game_object.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/text.hpp"
#include "framework/ui/ui_layer.hpp"

namespace autoplay {

namespace {
constexpr float kVisibleAlpha = 0.05f;
constexpr int kButtonDepth = 3;  // how far above its label a button may sit
constexpr uint64_t kReadEvery = 6;  // frames between two looks at the screen: a tenth of a second

// The alpha the groups above a node leave it, down from the nearest group that ignores its parents.
float groupAlpha(const ink::Transform& node) {
  // A group at 0.5 under one at 0.4 leaves 0.2, or 0.5 if the inner one ignores its parents. A
  // disabled group is passed over, its ignore flag included.
  float alpha = 1.0f;
  for (const ink::Transform* t = &node; t; t = t->parent()) {
    const auto* group = t->gameObject().getComponent<ink::ui::CanvasGroup>();
    if (!group || !group->enabled()) continue;
    alpha *= group->alpha();
    if (group->ignoreParentGroups()) break;
  }
  return alpha;
}

// The nearest layer above the node wins when layers are nested.
std::string layerOf(const ink::Transform& node) {
  for (const ink::Transform* t = &node; t; t = t->parent())
    if (const auto* layer = t->gameObject().getComponent<QEL::UI::UILayer>()) return layer->Name;
  return "";
}

glm::vec2 centreOf(const ink::ui::Graphic& graphic) {
  const glm::vec2* c = graphic.canvasCorners();
  ink::ui::Canvas* canvas = graphic.canvas();
  if (!canvas) return glm::vec2(0.0f);
  ink::ui::Canvas& root = canvas->rootCanvas();
  // Corners 0 and 2 are opposite, so half their sum is the middle; taking off the rect's minimum
  // measures it from the root canvas's lower corner.
  return root.canvasToScreen((c[0] + c[2]) * 0.5f - root.rectTransform().rect().min);
}

// The button a label belongs to, when it can be pressed now.
const ink::ui::Selectable* buttonOf(const ink::Transform& label) {
  const ink::Transform* t = &label;
  // Depth 0 is the label itself. The first Selectable met decides: if it cannot be pressed, the
  // search ends with null instead of trying one further up.
  for (int depth = 0; t && depth <= kButtonDepth; ++depth, t = t->parent())
    if (const auto* s = t->gameObject().getComponent<ink::ui::Selectable>())
      return s->enabled() && s->isInteractable() && ink::ui::groupsAllowInteraction(*s) ? s : nullptr;
  return nullptr;
}
}  // namespace

void ScreenText::add(const ink::ui::Text& text) {
  if (!text.enabled() || text.text().empty() || !text.canvas()) return;
  const ink::Transform& node = text.transform();
  const float alpha = text.color().a * text.tint().a * groupAlpha(node);
  if (alpha < kVisibleAlpha) return;
  ShownText shown{text.text(), layerOf(node), centreOf(text), alpha, false};
  if (const ink::ui::Selectable* button = buttonOf(node)) {
    shown.clickable = true;
    // A label may sit off-centre on its button, so the place to click becomes the middle of the
    // button's own graphic when it has one.
    if (const auto* graphic = button->gameObject().getComponent<ink::ui::Graphic>()) shown.centre = centreOf(*graphic);
  }
  shown_.push_back(std::move(shown));
}

const std::vector<ShownText>& ScreenText::read() {
  const uint64_t frame = ink::Engine::current().time().frameCount();
  // The all-ones start value means not read yet and is tested first, because adding to it would
  // wrap round. After a reading at frame 100, frames 101 to 105 reuse it and 106 reads again.
  if (frame_ != ~0ull && frame < frame_ + kReadEvery) return shown_;
  frame_ = frame;
  shown_.clear();
  ink::Engine::current().world().forEachObject([this](ink::GameObject& o) {
    if (!o.activeInHierarchy()) return;
    if (const auto* text = o.getComponent<ink::ui::Text>()) add(*text);
  });
  return shown_;
}

bool ScreenText::shows(std::string_view part, std::string_view layer) {
  for (const ShownText& t : read())
    if ((layer.empty() || t.layer == layer) && t.text.find(part) != std::string::npos) return true;
  return false;
}

// An exact match wins wherever it stands in the list; otherwise the first partial one is returned.
// Null means no pressable button carries the label.
const ShownText* ScreenText::button(std::string_view label) {
  const ShownText* partial = nullptr;
  for (const ShownText& t : read()) {
    if (!t.clickable) continue;
    if (t.text == label) return &t;
    if (!partial && t.text.find(label) != std::string::npos) partial = &t;
  }
  return partial;
}

std::string ScreenText::layerText(std::string_view layer) {
  std::string out;
  for (const ShownText& t : read())
    if (t.layer == layer) out += (out.empty() ? "" : " / ") + t.text;
  return out;
}

}  // namespace autoplay
