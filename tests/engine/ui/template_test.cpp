/*
 * Checks that UI objects made by copying a template, or by adding UI components to plain objects,
 * behave like ones built directly. A template is loaded from content, instantiated under the
 * fixture's root canvas, then clicked and drawn. The copy has to keep its layout and point its
 * inner references at its own parts.
 */
#include <gmock/gmock.h>

#include "engine/resources/resources.hpp"
#include "engine/scene/template.hpp"
#include "engine/ui/button.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "tests/engine/ui/event_fixture.hpp"

namespace ink::test {
namespace {

using UiTemplateTest = EventTest;

// Screens are templates copied under a canvas: the copies must lay out, draw and click like the original.
TEST_F(UiTemplateTest, CopiesOfAUiTemplateLayOutDrawAndClick) {
  writeContent("UI/Panel.prefab", R"({"name": "Panel", "components": [
      {"type": "RectTransform", "m_AnchorMin": [0, 0], "m_AnchorMax": [1, 1], "m_SizeDelta": [0, 0]},
      {"type": "Image", "m_Color": [0, 0, 0, 0.5]}],
    "children": [{"name": "Ok", "components": [
      {"type": "RectTransform", "m_AnchorMin": [1, 0], "m_AnchorMax": [1, 0], "m_Pivot": [1, 0],
       "m_AnchoredPosition": [-10, 10], "m_SizeDelta": [80, 30]},
      {"type": "Image"}, {"type": "Button", "m_TargetGraphic": {"ref": "Panel/Ok", "component": "Image"}}],
      "children": [{"name": "Label", "components": [
        {"type": "RectTransform", "m_AnchorMin": [0, 0], "m_AnchorMax": [1, 1], "m_SizeDelta": [0, 0]},
        {"type": "Text", "m_Text": "OK", "m_RaycastTarget": false}]}]}]})");
  auto panel = engine->resources().load<Template>("UI/Panel");
  ASSERT_TRUE(panel && panel->root());
  // Parented to the root canvas, since the panel's stretched anchors take their size from it.
  GameObject& copy = instantiate(*panel->root(), root);
  auto* button = copy.transform().find("Ok")->gameObject().getComponent<ui::Button>();
  ASSERT_NE(button, nullptr);
  // The reference is written as the path "Panel/Ok", so copying must turn it into the copy's own
  // Image. Left on the template's, the button would tint a graphic that is not on screen.
  EXPECT_EQ(button->targetGraphic(), button->getComponent<ui::Image>()) << "the reference points into the copy";
  int clicks = 0;
  button->onClick.connect([&] { ++clicks; });
  // The button covers x 710 to 790 and y 10 to 40, so this is its centre. The label on top is no
  // raycast target and lets the click through.
  click({750, 25});  // the button sits 10 px in from the bottom-right corner
  EXPECT_EQ(clicks, 1);
  ui().update();
  EXPECT_EQ(ui().drawList().quads.size(), 4u) << "panel, button and two glyphs";
}

TEST_F(UiTemplateTest, UiComponentsTurnAPlainTransformIntoARect) {
  GameObject& object = GameObject::create("plain");
  object.transform().setParent(root, false);
  // The object starts with a plain transform, and adding the Image has to swap in a rect while
  // keeping the parent. Otherwise the canvas would not draw the quad expected below.
  auto& image = object.addComponent<ui::Image>();
  EXPECT_NE(ui::rectOf(image), nullptr);
  ui().update();
  EXPECT_EQ(ui().drawList().quads.size(), 1u);
  GameObject& other = GameObject::create("another canvas");
  auto& c = other.addComponent<ui::Canvas>();
  // A canvas needs a rect as well, so adding one to a plain object must bring it along.
  EXPECT_NO_THROW(c.rectTransform());
}

}  // namespace
}  // namespace ink::test
