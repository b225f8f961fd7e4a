// Soup cans: eaten with one of their sounds; a can under another waits for the one on top.
#include <gtest/gtest.h>

#include "game/world/canned_soup_edible_stack.hpp"
#include "tests/game/world/props_fixture.hpp"

namespace {

const nlohmann::json kEatingClips = {"Audio/SFX/Soup/SFX_Soup_Eat_01", "Audio/SFX/Soup/SFX_Soup_Eat_02",
                                     "Audio/SFX/Soup/SFX_Soup_Eat_03"};

class SoupCanTest : public PropsTest {
 protected:
  // The component is taken by value because the eating clips are added to it here. The can with
  // the id "top" is raised by 0.12 to rest on the other.
  static nlohmann::json can(const std::string& name, const std::string& id, nlohmann::json component) {
    component["m_AudioClips"] = kEatingClips;
    nlohmann::json c = part(name, {0, id == "top" ? 0.12f : 0.0f, 0}, id);
    c["components"].push_back(component);
    return c;
  }
  // The three clip names differ only in their last digit, so this counts whichever one was picked.
  std::size_t eating() const { return voices("SFX_Soup_Eat_0").size(); }
};

TEST_F(SoupCanTest, TheLowerCanOfAStackWaitsForTheOneOnTopToBeEaten) {
  ink::GameObject& stack = build(
      {{"name", "Stack"},
       {"children",
        {can("Bottom", "bottom", {{"type", "CannedSoupEdibleStack"}, {"m_StackedCan", {{"ref", "#top"}}}}),
         can("Top", "top", {{"type", "CannedSoupEdible"}})}}});
  auto* bottom = stack.transform().child(0)->getComponent<CannedSoupEdibleStack>();
  // A Ref reads as null once its object is destroyed, which lets the test ask about the can after
  // it was eaten.
  ink::Ref<CannedSoupEdible> top(stack.transform().child(1)->getComponent<CannedSoupEdible>());
  EventCounter<Interactable> bottomUses;
  bottomUses.Watch(bottom->OnInteracted);

  // A refused use must neither raise OnInteracted nor play a sound.
  bottom->Interact();
  EXPECT_EQ(bottomUses.count, 0) << "the lower can cannot be taken yet";
  EXPECT_EQ(eating(), 0u);
  top->Interact();
  EXPECT_EQ(eating(), 1u);
  EXPECT_EQ(voices("SFX_Soup_Eat_0")[0]->Source->spatialBlend(), 0.0f) << "eating is heard flat";
  physicsSteps(1);
  EXPECT_FALSE(top) << "the eaten can is gone";
  bottom->Interact();
  EXPECT_EQ(bottomUses.count, 1) << "OnInteracted fires after the can disposed itself";
  // The top can's sound is still playing one step later, so the two add up.
  EXPECT_EQ(eating(), 2u);
}

TEST_F(SoupCanTest, ACanWithoutEatingSoundsIsStillEaten) {
  ink::GameObject& object = build(part("Can"));
  // Added in code without any fields, the component has no clips to choose from.
  ink::Ref<CannedSoupEdible> alone(&object.addComponent<CannedSoupEdible>());
  alone->Interact();
  EXPECT_EQ(eating(), 0u);
  physicsSteps(1);
  EXPECT_FALSE(alone);
}

}  // namespace
