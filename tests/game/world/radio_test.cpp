// The radios' songs: the first use plays the chapter's song and awards its achievement, once per scene load.
#include <gtest/gtest.h>

#include "game/achievements/achievement_manager.hpp"
#include "game/achievements/inert_achievements.hpp"
#include "game/world/radio_easter_egg_controller.hpp"
#include "tests/game/world/props_fixture.hpp"

namespace {

// A connected service that keeps what it was sent.
class AwardLog : public InertAchievements {
 public:
  // The list belongs to the test, so awards can be read there after the manager has taken
  // ownership of this service.
  explicit AwardLog(std::vector<AchievementName>& awards) : awards_(awards) {}
  void SetAchievement(AchievementName name) override { awards_.push_back(name); }
  bool IsConnected() override { return true; }

 private:
  std::vector<AchievementName>& awards_;
};

class RadioTest : public PropsTest {
 protected:
  void SetUp() override {
    PropsTest::SetUp();
    auto manager = std::make_shared<AchievementManager>();
    manager->Init(std::make_unique<AwardLog>(awards));
    hub().AchievementManager = manager;
  }
  // The controller sits on the root and the Interactable on its child "Set"; the child's is
  // returned, since that is what a player uses. The step before returning lets the new components
  // start.
  Interactable& radio(const char* chapter) {
    ink::GameObject& root = build({{"name", "Radio"},
                                   {"components",
                                    {{{"type", "RadioEasterEggController"},
                                      {"m_Chapter", chapter},
                                      {"m_Radio", {{"ref", "#set"}, {"component", "Interactable"}}}}}},
                                   {"children",
                                    {{{"name", "Set"}, {"id", "set"}, {"position", {1, 1, 1}},
                                      {"components", {{{"type", "BoxCollider"}}, {{"type", "Interactable"}}}}}}}});
    physicsSteps(1);
    return *root.transform().child(0)->getComponent<Interactable>();
  }
  std::vector<AchievementName> awards;
};

TEST_F(RadioTest, EachChaptersRadioPlaysItsSongOnceAndAwardsItsAchievementOnce) {
  struct Case { const char* chapter; const char* song; AchievementName award; } cases[] = {
      {"ONE", "EasterEggTarnelDapploSong", AchievementName::CROONER_TUNER},
      {"TWO", "EasterEggOktaroQuillorbit", AchievementName::COAST_TO_COAST}};
  for (const Case& c : cases) {
    // The list is shared by both cases, so the first chapter's award must go before the second is
    // compared.
    awards.clear();
    Interactable& set = radio(c.chapter);
    set.Interact();
    ASSERT_EQ(voices(c.song).size(), 1u) << c.chapter;
    AudioObject& song = *voices(c.song)[0];
    EXPECT_LT(glm::distance(song.WorldPosition(), glm::vec3(1, 1, 1)), 1e-4f);
    EXPECT_EQ(song.Loops, 0);
    // The song has to run for a moment before the throb shows in the scale.
    physicsSteps(13);
    EXPECT_GT(set.node().localScale().y, 1.0f) << "the set throbs with the song";
    set.Interact();
    set.Interact();
    EXPECT_EQ(voices(c.song).size(), 1u) << "a second use plays nothing more";
    EXPECT_EQ(awards, std::vector<AchievementName>{c.award});
    // Stopping the voice by hand stands for the song running out. The throb must then end with the
    // scale at exactly 1, not wherever it was.
    song.Stop();  // the song's end
    physicsSteps(2);
    EXPECT_EQ(set.node().localScale(), glm::vec3(1.0f));
  }
}

TEST_F(RadioTest, ARadioForAnotherChapterWarnsOnceAndStaysSilent) {
  // Cleared before the radio is built, so a warning given at start counts as well as one given on
  // use.
  log.clear();
  Interactable& set = radio("THREE");
  set.Interact();
  EXPECT_EQ(log.count("RadioEasterEggController on 'Radio' has no song"), 1);
  // The shared part of both song names is searched, so neither chapter's song can slip through.
  EXPECT_TRUE(voices("EasterEgg").empty());
  EXPECT_TRUE(awards.empty());
}

TEST_F(RadioTest, DisposingTheRadioLeavesItsSongPlaying) {
  Interactable& set = radio("ONE");
  set.Interact();
  // The controller is on the parent of the set. Disposing it must not stop the voice it started,
  // which is checked a few steps later.
  set.transform().parent()->getComponent<RadioEasterEggController>()->Dispose();
  physicsSteps(3);
  EXPECT_EQ(voices("EasterEggTarnelDapploSong").size(), 1u);
}

}  // namespace
