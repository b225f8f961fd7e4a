/*
 * Tests how scene and template files turn into live objects, and how bad files are refused. A test
 * writes JSON with writeContent(), loads it through the scene manager by its bare name, then looks
 * objects up by name and compares their fields with the text. Good scenes mostly use
 * loadSceneImmediately(), whose result is there on return; the bad ones go through loadScene() and
 * one frame, as a running game would, so that the surviving scene can be checked too. References
 * by path, by id and to templates are followed to the very object they should reach.
 */
#include <gmock/gmock.h>

#include "engine/core/world.hpp"
#include "engine/resources/resources.hpp"
#include "engine/scene/scene_loader.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/scene/template.hpp"
#include "tests/engine/scene/sample_components.hpp"
#include "tests/support/engine_fixture.hpp"

namespace ink::test {
namespace {

class SceneLoading : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    registerSamples();
  }
};

// Being a raw string, the \n in m_Label reaches the JSON parser as an escape and becomes a line
// break there. Brain refers to Room and its children by path and by id. m_Count is left out on
// purpose, so that its code default can be checked.
constexpr const char* kFullScene = R"({
  "objects": [
    { "name": "Room", "id": "room", "layer": "Water", "position": [1, 2, 3], "rotation": [0, 90, 0],
      "children": [
        { "name": "Lamp", "components": [ { "type": "BrightLamp", "m_Intensity": 2.5, "m_Glow": 1 },
                                          { "type": "Lamp", "enabled": false } ] },
        { "name": "Door", "active": false, "tag": "Player" }
      ] },
    { "name": "Brain", "components": [ {
        "type": "Everything", "m_On": true, "m_Label": "hé\nthere", "m_Size": [1, 2], "m_Offset": [1, 2, 3],
        "m_Tint": "#FF800080", "m_Turn": [0, 0, 0, 1], "m_Surface": "METAL", "m_Delays": [0.5, 1],
        "m_Route": [ { "label": "a", "at": [1, 0, 0], "marker": { "ref": "#room" } }, { "label": "b" } ],
        "m_Home": { "label": "home" }, "m_Mask": ["Default", "Water"],
        "m_Curve": { "keys": [[0, 0], [2, 1]] },
        "m_Lamp": { "ref": "Room/Lamp" }, "m_Door": { "ref": "Room/Door" }, "m_Lamps": [ { "ref": "Room/Lamp" } ] } ] }
  ] })";

TEST_F(SceneLoading, FillsEveryKindOfFieldAndKeepsCodeDefaults) {
  writeContent("Scenes/Full.scene", kFullScene);
  Scene& scene = engine->scenes().loadSceneImmediately("Full");
  // Room and Brain; the children of Room are not roots.
  ASSERT_EQ(scene.rootGameObjects().size(), 2u);
  GameObject* brain = GameObject::find("Brain");
  ASSERT_NE(brain, nullptr);
  auto& e = *brain->getComponent<Everything>();
  EXPECT_EQ(e.m_Count, 7);  // not in the file: code default
  EXPECT_TRUE(e.m_On);
  EXPECT_EQ(e.m_Label, "hé\nthere");
  EXPECT_EQ(e.m_Size, glm::vec2(1, 2));
  // The colour text is read as red, green, blue, alpha: in "#FF800080" the second and fourth pairs
  // are both hex 80, which is 128 of 255.
  EXPECT_NEAR(e.m_Tint.g, 128 / 255.0f, 1e-6f);
  EXPECT_NEAR(e.m_Tint.a, 128 / 255.0f, 1e-6f);
  EXPECT_EQ(e.m_Surface, Surface::METAL);
  EXPECT_EQ(e.m_Delays, (std::vector<float>{0.5f, 1.0f}));
  ASSERT_EQ(e.m_Route.size(), 2u);
  EXPECT_EQ(e.m_Route[0].marker.get(), GameObject::find("Room"));
  EXPECT_EQ(e.m_Home.label, "home");
  // One bit per layer: Default is layer 0 and Water layer 4, so the mask is 1 + 16 = 17.
  EXPECT_EQ(e.m_Mask.value, 1u | (1u << 4));
  // Time 1 is halfway between the keys (0, 0) and (2, 1). The wide tolerance leaves the exact
  // shape between the keys open.
  EXPECT_NEAR(e.m_Curve.evaluate(1.0f), 0.5f, 0.2f);
  EXPECT_FLOAT_EQ(e.m_Curve.duration(), 2.0f);
  // The object at Room/Lamp carries two components that are Lamps. The reference takes the first
  // in file order, and a BrightLamp qualifies because it derives from Lamp.
  auto* lamp = dynamic_cast<BrightLamp*>(e.m_Lamp.get());
  ASSERT_NE(lamp, nullptr);
  EXPECT_EQ(lamp->m_Intensity, 2.5f);
  EXPECT_EQ(lamp->m_Glow, 1.0f);
  EXPECT_TRUE(lamp->enabled());
  EXPECT_FALSE(lamp->gameObject().getComponents<Lamp>().at(1)->enabled());  // "enabled": false in the file
  // An inactive object can still be the target of a reference.
  ASSERT_TRUE(e.m_Door);
  EXPECT_FALSE(e.m_Door->activeSelf());
  EXPECT_EQ(e.m_Door->tag(), "Player");
  EXPECT_EQ(e.m_Lamps.at(0).get(), lamp);
  GameObject* room = GameObject::find("Room");
  EXPECT_EQ(room->layer(), 4);
  EXPECT_EQ(room->transform().localPosition(), glm::vec3(1, 2, 3));
}

TEST_F(SceneLoading, ALayerMaskCanNameTheLayersItLeavesOut) {
  writeContent("Scenes/Mask.scene", R"({"objects": [
    {"name": "A", "components": [{"type": "Everything", "m_Mask": {"except": ["Default", "Water"]}}]}]})");
  engine->scenes().loadSceneImmediately("Mask");
  // The complement of 17: all bits are set but 0 and 4, including those of layers that have no
  // name.
  EXPECT_EQ(GameObject::find("A")->getComponent<Everything>()->m_Mask.value, ~(1u | (1u << 4)));
}

// One refused file: a label for failure output, the file's text, and the pieces of text that must
// all turn up in the log.
struct BadFile {
  const char* what;
  std::string text;
  std::vector<std::string> mentions;
};

// `depth` objects, each the only child of the one before.
std::string nestedObjects(int depth) {
  std::string text = R"({"objects": [)";
  // All but the innermost object open a "children" list. For depth 2 the result is {"objects":
  // [{"name": "A", "children": [{"name": "A"}]}]}.
  for (int i = 0; i < depth; ++i) text += i + 1 < depth ? R"({"name": "A", "children": [)" : R"({"name": "A"})";
  // Closes one list and one object per opened level, so one pair fewer than there are objects; the
  // return adds the pair for the outermost list and the file itself.
  for (int i = 1; i < depth; ++i) text += "]}";
  return text + "]}";
}

TEST_F(SceneLoading, ABadFileFailsWithOneClearErrorAndLeavesTheRunningSceneAlone) {
  writeContent("Scenes/Good.scene", R"({"objects": [{"name": "Survivor"}]})");
  // The scene that has to outlive the failed loads below; its single object is the baseline for
  // the object count.
  engine->scenes().loadScene("Good");
  frames(1);
  // The expected texts are fragments of the message, so wording around them may change. They fix
  // how a place is named: objects by path ('A/B'), list entries by index ('m_Route[0].label'). In
  // the overflow case column 45 is the last character of 1e400, not its first. The object depth
  // case goes just one level past the limit, while the bracket case runs into a separate limit on
  // nested values.
  const std::vector<BadFile> cases = {
      {"malformed JSON", R"({"objects": [ {"name": )", {"Bad.scene", "malformed JSON"}},
      {"unknown component", R"({"objects": [{"name": "A", "components": [{"type": "Nope"}]}]})",
       {"Bad.scene", "'A'", "unknown component type 'Nope'"}},
      {"unknown field", R"({"objects": [{"name": "A", "children": [{"name": "B", "components": [{"type": "Lamp", "m_Wat": 1}]}]}]})",
       {"'A/B'", "component 'Lamp'", "unknown field 'm_Wat'"}},
      {"type mismatch", R"({"objects": [{"name": "A", "components": [{"type": "Lamp", "m_Intensity": "bright"}]}]})",
       {"'A'", "field 'm_Intensity'", "expected a number, got string"}},
      {"nested mismatch", R"({"objects": [{"name": "A", "components": [{"type": "Everything", "m_Route": [{"label": 3}]}]}]})",
       {"field 'm_Route[0].label'", "expected a string"}},
      {"dangling reference", R"({"objects": [{"name": "A", "components": [{"type": "Everything", "m_Lamp": {"ref": "Ghost"}}]}]})",
       {"field 'm_Lamp'", "dangling reference to 'Ghost'"}},
      {"a path below an id that leads nowhere",
       R"({"objects": [{"name": "A", "id": "a", "components": [{"type": "Everything", "m_Door": {"ref": "#a/Wick"}}]}]})",
       {"field 'm_Door'", "dangling reference to '#a/Wick'"}},
      {"reference of the wrong kind", R"({"objects": [{"name": "A", "components": [{"type": "Everything", "m_Lamp": {"ref": "A"}}]}]})",
       {"field 'm_Lamp'", "'A' has no component"}},
      {"unknown enum", R"({"objects": [{"name": "A", "components": [{"type": "Everything", "m_Surface": "GLASS"}]}]})",
       {"m_Surface", "GLASS"}},
      {"unknown layer", R"({"objects": [{"name": "A", "layer": "Nowhere"}]})", {"unknown layer 'Nowhere'"}},
      {"a mask with more than its exceptions",
       R"({"objects": [{"name": "A", "components": [{"type": "Everything", "m_Mask": {"except": [], "also": 1}}]}]})",
       {"field 'm_Mask'", "except"}},
      {"unknown object key", R"({"objects": [{"name": "A", "colour": 1}]})", {"unknown key 'colour'"}},
      {"number too large for any type", R"({"objects": [{"name": "A", "position": [1e400, 0, 0]}]})",
       {"Bad.scene", "malformed JSON", "number overflow parsing '1e400' at line 1, column 45"}},
      {"name of the wrong kind", R"({"objects": [{"name": "A", "children": [{"name": 3}]}]})",
       {"Bad.scene", "'A'", "must be string"}},
      {"integer out of range", R"({"objects": [{"name": "A", "components": [{"type": "Everything", "m_Count": 99999999999}]}]})",
       {"field 'm_Count'", "expected an integer from -2147483648 to 2147483647"}},
      {"enum value of no member", R"({"objects": [{"name": "A", "components": [{"type": "Everything", "m_Surface": 7}]}]})",
       {"field 'm_Surface'", "no enumeration member has the value 7"}},
      {"objects nested too deeply", nestedObjects(kMaxObjectDepth + 1), {"Bad.scene", "nest deeper than 256 levels"}},
      {"values nested too deeply", std::string(50000, '[') + std::string(50000, ']'),
       {"Bad.scene", "nest deeper than 1000 levels"}},
  };
  for (const BadFile& c : cases) {
    // Cleared for each case, so that the count of one error and the fragments belong to this file
    // alone.
    log.clear();
    // The same name is written again for each case, so a load has to read the new text and not
    // reuse an earlier one.
    writeContent("Scenes/Bad.scene", c.text);
    engine->scenes().loadScene("Bad");
    frames(1);
    EXPECT_EQ(log.count(LogLevel::Error), 1) << c.what;
    for (const std::string& m : c.mentions) EXPECT_TRUE(log.contains(m)) << c.what << ": no '" << m << "'";
    EXPECT_NE(GameObject::find("Survivor"), nullptr) << c.what;
    EXPECT_EQ(engine->scenes().activeScene().name(), "Good") << c.what;
    // Only Survivor may be left. Several cases fail at a component or field of an object that is
    // itself valid, so that object must not remain either.
    EXPECT_EQ(engine->world().objectCount(), 1u) << c.what;  // nothing half-built stays
  }
}

// The counterpart of the too-deep case above: exactly the limit is accepted. With one object per
// level the object count equals the depth.
TEST_F(SceneLoading, ObjectsNestUpToTheDepthLimit) {
  writeContent("Scenes/Deep.scene", nestedObjects(kMaxObjectDepth));
  engine->scenes().loadSceneImmediately("Deep");
  EXPECT_EQ(engine->world().objectCount(), size_t(kMaxObjectDepth));
}

TEST_F(SceneLoading, TemplatesLoadOnceAndInstancesTakeOverrides) {
  writeContent("GamePlay/Props/Lamp.prefab",
               R"({"name": "LampProp", "components": [{"type": "Lamp", "m_Intensity": 3}],
                   "children": [{"name": "Bulb", "components": [{"type": "Lamp"}]}]})");
  // Left overrides only name and position. Right spells the path in another case and still gets
  // the same template; its component entries change existing components, and "path" picks the
  // child whose component is meant. Holder's m_Door points at the template itself rather than at a
  // copy.
  writeContent("Scenes/Props.scene", R"({"objects": [
      {"template": "GamePlay/Props/Lamp", "name": "Left", "position": [-1, 0, 0]},
      {"template": "gameplay/props/LAMP", "name": "Right",
       "components": [{"type": "Lamp", "m_Intensity": 9}, {"type": "Lamp", "path": "Bulb", "m_Intensity": 0.5}]},
      {"name": "Holder", "components": [{"type": "Everything", "m_Door": {"template": "GamePlay/Props/Lamp"}}]}
  ]})");
  engine->scenes().loadSceneImmediately("Props");
  GameObject* left = GameObject::find("Left");
  GameObject* right = GameObject::find("Right");
  ASSERT_TRUE(left && right);
  EXPECT_EQ(left->getComponent<Lamp>()->m_Intensity, 3.0f);
  EXPECT_EQ(left->transform().localPosition().x, -1.0f);
  EXPECT_EQ(right->getComponent<Lamp>()->m_Intensity, 9.0f);
  // Bulb has a Lamp of its own, so 0.5 here and 9 on the root show that the two overrides were
  // kept apart.
  EXPECT_EQ(right->transform().find("Bulb")->gameObject().getComponent<Lamp>()->m_Intensity, 0.5f);
  auto tmpl = engine->resources().load<Template>("GamePlay/Props/Lamp");
  // Loading by path again gives the object that m_Door already holds, so the template was read
  // once and shared.
  EXPECT_EQ(GameObject::find("Holder")->getComponent<Everything>()->m_Door.get(), tmpl->root());
  EXPECT_TRUE(tmpl->root()->isTemplate());
  EXPECT_EQ(GameObject::find("LampProp"), nullptr);  // the stored tree is not in the world
  GameObject& third = instantiate(*tmpl->root());
  // Still the file's 3, so the 9 given to Right went into its copy and not into the stored tree.
  EXPECT_EQ(third.getComponent<Lamp>()->m_Intensity, 3.0f);
}

// The part after the id is a path through the children, which here come from the template and not
// from the scene file. The reference can therefore be resolved only once the instance has been
// built.
TEST_F(SceneLoading, AReferenceReachesIntoAnInstanceBelowItsId) {
  writeContent("GamePlay/Props/Lamp.prefab",
               R"({"name": "LampProp", "children": [{"name": "Shade", "children": [{"name": "Bulb"}]}]})");
  writeContent("Scenes/Inside.scene", R"({"objects": [
      {"template": "GamePlay/Props/Lamp", "name": "Left", "id": "left"},
      {"name": "Holder", "components": [{"type": "Everything", "m_Door": {"ref": "#left/Shade/Bulb"}}]}]})");
  engine->scenes().loadSceneImmediately("Inside");
  // Looked up below Left, so a reference into the stored template's own Bulb would fail the
  // comparison.
  GameObject* bulb = &GameObject::find("Left")->transform().find("Shade/Bulb")->gameObject();
  EXPECT_EQ(GameObject::find("Holder")->getComponent<Everything>()->m_Door.get(), bulb);
}

}  // namespace
}  // namespace ink::test
