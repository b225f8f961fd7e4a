#pragma once
// A list of text options showing the chosen one; clicking opens a popup list over the canvas (closed by choosing,
// cancelling or clicking outside it).
#include <string>
#include <vector>

#include "engine/ui/selectable.hpp"
#include "engine/ui/text.hpp"

namespace ink::ui {

struct OptionData {
  std::string text;

  template <class F>
  static void reflect(F& f) { f.field("m_Text", &OptionData::text); }
};

class Dropdown : public Selectable, public IPointerClickHandler, public ISubmitHandler, public ICancelHandler {
 public:
  std::vector<OptionData> options;
  Text* captionText() const { return caption_.get(); }
  void setCaptionText(Text* t);
  // The option rows take this label's font, size, colour and alignment; without one they use the defaults.
  Text* itemText() const { return itemText_.get(); }
  void setItemText(Text* t) { itemText_ = t; }
  float itemHeight = 30.0f;
  // The popup's backing, opaque so that nothing behind it shows through the options.
  glm::vec4 listColor{0.1f, 0.1f, 0.1f, 1.0f};
  // Tints of a white highlight on each row: clear at rest, brighter under the pointer than on the current choice.
  ColorBlock itemColors{{1, 1, 1, 0}, {1, 1, 1, 0.2f}, {1, 1, 1, 0.3f}, {1, 1, 1, 0.1f}, {1, 1, 1, 0}, 1.0f};

  int value() const { return value_; }
  // Clamped to the options; raises onValueChanged only when the value changes.
  void setValue(int v);
  void setValueWithoutNotify(int v);
  void refreshShownValue();
  Signal<int> onValueChanged;

  void show();
  void hide();
  bool isExpanded() const { return static_cast<bool>(list_); }
  // The popup's item objects while it is shown, in option order.
  const std::vector<Ref<GameObject>>& items() const { return items_; }

  void onPointerClick(PointerEventData& data) override;
  void onSubmit() override;
  void onCancel() override;
  void onDisable() override;
  void start() override { refreshShownValue(); }

  template <class F>
  static void reflect(F& f) {
    Selectable::reflect(f);
    f.field("m_Options", &Dropdown::options);
    f.field("m_CaptionText", &Dropdown::caption_);
    f.field("m_Value", &Dropdown::value_);
    f.field("m_ItemHeight", &Dropdown::itemHeight);
    f.field("m_ItemText", &Dropdown::itemText_);
    f.field("m_ListColor", &Dropdown::listColor);
    f.field("m_ItemColors", &Dropdown::itemColors);
  }

 private:
  void set(int v, bool notify);
  void choose(int index);
  GameObject& makeItem(RectTransform& list, int index);

  Ref<Text> caption_;
  Ref<Text> itemText_;
  int value_ = 0;
  Ref<GameObject> list_, blocker_;
  std::vector<Ref<GameObject>> items_;
};

}  // namespace ink::ui
