/*
 * Keeps a chosen index within the options and builds a temporary popup to change it. show() puts a
 * full-size blocker and a list of button rows under the root canvas; a row's click goes through
 * choose(), a cancel or an outside click through hide(). The popup's objects live from show() to
 * hide(), and list_ being set is what marks it as open. Rows are built from the options as they
 * are at show(), so later edits do not reach an open popup.
 */
#include "engine/ui/dropdown.hpp"

#include <algorithm>

#include "engine/ui/button.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/event_system.hpp"
#include "engine/ui/image.hpp"

namespace ink::ui {
namespace {
// Closes the popup when the player clicks anywhere outside it.
class DropdownBlocker : public Behaviour, public IPointerClickHandler {
 public:
  Ref<Dropdown> owner;
  void onPointerClick(PointerEventData&) override {
    if (Dropdown* d = owner.get()) d->hide();
  }
};

// Cancelling on an item closes the popup and returns the selection to the dropdown.
class DropdownItemCancel : public Behaviour, public ICancelHandler {
 public:
  Ref<Dropdown> owner;
  void onCancel() override {
    if (Dropdown* d = owner.get()) {
      // The focused row goes away with the popup, so the dropdown takes the selection back.
      d->hide();
      d->select();
    }
  }
};

RectTransform& makeRect(const std::string& name, RectTransform& parent) {
  GameObject& object = GameObject::createWith<RectTransform>(name);
  object.transform().setParent(&parent, false);
  return static_cast<RectTransform&>(object.transform());
}
}  // namespace

void Dropdown::setCaptionText(Text* t) {
  caption_ = t;
  refreshShownValue();
}

void Dropdown::set(int v, bool notify) {
  // With three options a request for 7 becomes 2; with none the value is 0.
  v = options.empty() ? 0 : std::clamp(v, 0, static_cast<int>(options.size()) - 1);
  // An unchanged value returns before the caption is updated, so after editing the options' text
  // call refreshShownValue() directly.
  if (v == value_) return;
  // Stored before the signal, so listeners that read value() see the new choice.
  value_ = v;
  refreshShownValue();
  if (notify) onValueChanged(value_);
}
void Dropdown::setValue(int v) { set(v, true); }
void Dropdown::setValueWithoutNotify(int v) { set(v, false); }

void Dropdown::refreshShownValue() {
  // An index outside the options, as a loaded value may be, shows an empty caption.
  if (Text* t = caption_.get())
    t->setText(value_ >= 0 && value_ < static_cast<int>(options.size()) ? options[value_].text : std::string());
}

void Dropdown::onPointerClick(PointerEventData& data) {
  if (data.pointerId == kLeftButton) show();
}
void Dropdown::onSubmit() { show(); }
void Dropdown::onCancel() { hide(); }
// The popup sits under the root canvas, not under this object, so it would stay open if it were
// not closed here.
void Dropdown::onDisable() {
  hide();
  Selectable::onDisable();
}

void Dropdown::show() {
  if (isExpanded() || !isActiveAndEnabled() || !isInteractable() || options.empty()) return;
  Canvas* canvas = getComponentInParent<Canvas>();
  RectTransform* self = rectOf(*this);
  if (!canvas || !self) return;
  RectTransform& root = canvas->rootCanvas().rectTransform();

  // Anchored to all four edges with no size offset, the blocker covers the whole root rect; its
  // image is fully transparent.
  RectTransform& blocker = makeRect("Blocker", root);
  blocker.setAnchors({0, 0}, {1, 1});
  blocker.setSizeDelta({0, 0});
  blocker.gameObject().addComponent<Image>().setColor({0, 0, 0, 0});
  blocker.gameObject().addComponent<DropdownBlocker>().owner = this;
  blocker_ = &blocker.gameObject();

  // The list hangs below the dropdown, in the root canvas so that it draws over everything else.
  RectTransform& list = makeRect("Dropdown List", root);
  const auto corners = self->worldCorners();
  // The root's local origin is at its pivot, while the list is anchored to the lower-left corner,
  // hence the subtraction of rootRect.min below. With a minimum of (-400, -300), a corner at
  // (-100, 50) becomes (300, 350), and the top-left pivot makes the list hang down from there.
  const glm::vec3 bottomLeft = root.inverseTransformPoint(corners[0]);
  const Rect& rootRect = root.rect();
  list.setAnchors({0, 0}, {0, 0});
  list.setPivot({0, 1});
  list.setSizeDelta({self->rect().size.x, itemHeight * static_cast<float>(options.size())});
  list.setAnchoredPosition(glm::vec2(bottomLeft) - rootRect.min);
  list.gameObject().addComponent<Image>().setColor(listColor);
  list_ = &list.gameObject();
  items_.clear();
  for (int i = 0; i < static_cast<int>(options.size()); ++i) items_.emplace_back(&makeItem(list, i));
  // Starting on the current choice lets navigation, submit and cancel act on the rows at once.
  if (EventSystem* es = EventSystem::current(); es && value_ < static_cast<int>(items_.size()))
    es->setSelectedGameObject(items_[value_].get());
}

GameObject& Dropdown::makeItem(RectTransform& list, int index) {
  RectTransform& item = makeRect(std::string("Item ") + std::to_string(index) + ": " + options[index].text, list);
  item.setAnchors({0, 1}, {1, 1});
  item.setPivot({0.5f, 1});
  item.setSizeDelta({0, itemHeight});
  // Rows stack down from the list's top edge: at a height of 30, row 2 starts 60 units below it.
  item.setAnchoredPosition({0, -itemHeight * static_cast<float>(index)});
  item.gameObject().addComponent<Image>();
  auto& button = item.gameObject().addComponent<Button>();
  button.setColors(itemColors);
  button.navigation.mode = NavigationMode::Vertical;
  // The row's own index is captured, and setValue() clamps it again should the options have shrunk
  // while the popup was open.
  button.onClick.connect([this, index] { choose(index); });
  item.gameObject().addComponent<DropdownItemCancel>().owner = this;
  RectTransform& label = makeRect("Item Label", item);
  label.setAnchors({0, 0}, {1, 1});
  label.setSizeDelta({-20, 0});
  auto& text = label.gameObject().addComponent<Text>();
  text.setAlignment(TextAnchor::MiddleLeft);
  if (const Text* style = itemText_.get()) {
    text.setFont(style->font());
    text.setFontSize(style->fontSize());
    text.setColor(style->color());
    text.setAlignment(style->alignment());
  }
  text.setText(options[index].text);
  // Pointer rays pass the label and hit the row's image instead.
  text.setRaycastTarget(false);
  return item.gameObject();
}

// The value is set first, so onValueChanged runs while the popup is still open; then the selection
// moves off the vanishing row to the dropdown.
void Dropdown::choose(int index) {
  setValue(index);
  hide();
  select();
}

// Does nothing when already closed, since both references are then empty.
void Dropdown::hide() {
  // Hidden at once, so that nothing of the popup is hit or drawn before the deferred destroy.
  for (GameObject* o : {list_.get(), blocker_.get()})
    if (o) {
      o->setActive(false);
      destroy(*o);
    }
  list_.reset();
  blocker_.reset();
  items_.clear();
}

}  // namespace ink::ui
