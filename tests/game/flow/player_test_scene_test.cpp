/*
 * Taps the test scene's keys through the scripted input and checks what reaches the audio manager:
 * T queues the clips as dialogue, Y plays the second clip directly. The fixture boots the game
 * first, because the clips and the audio manager both come from the hub, and gives the scene two
 * clips.
 */
#include <gmock/gmock.h>

#include "engine/core/game_object.hpp"
#include "game/audio/audio_manager.hpp"
#include "game/flow/player_test_scene.hpp"
#include "tests/game/flow/flow_fixture.hpp"

namespace {

class TestScene : public FlowTest {
 protected:
  void SetUp() override {
    FlowTest::SetUp();
    boot();
    scene = &ink::GameObject::create("Test Scene").addComponent<PlayerTestScene>();
    for (const char* clip : {"Audio/VO/Test/VO_Test_Line_01", "Audio/VO/Test/VO_Test_Tape_01"})
      scene->audioTest.push_back(hub().GetAudioClip(clip));
    step();
  }
  AudioManager& audio() { return *hub().AudioManager; }
  PlayerTestScene* scene = nullptr;
};

TEST_F(TestScene, TPlaysEveryClipInOrderAsQueuedDialogue) {
  script->tap("t");
  step(2);  // the queue starts its first line on the frame after
  ASSERT_NE(audio().ActiveDialogue(), nullptr);
  EXPECT_EQ(audio().ActiveDialogue()->Clip, scene->audioTest[0]);
  // The first of the two clips is already active, so one is left waiting.
  EXPECT_EQ(audio().DialogueQueueLength(), 1u);
}

TEST_F(TestScene, YPlaysTheSecondClipAtTheOrigin) {
  script->tap("y");
  step(2);
  ASSERT_NE(audio().ActiveDialogue(), nullptr);
  EXPECT_EQ(audio().ActiveDialogue()->Clip, scene->audioTest[1]);
  EXPECT_EQ(audio().ActiveDialogue()->transform().position(), glm::vec3(0.0f));
}

TEST_F(TestScene, YWithoutASecondClipOnlyWarns) {
  // Leaves index 0 only, so the clip Y plays is absent.
  scene->audioTest.resize(1);
  script->tap("y");
  step();
  EXPECT_EQ(audio().ActiveDialogue(), nullptr);
  EXPECT_TRUE(log.contains("two test clips"));
}

}  // namespace
