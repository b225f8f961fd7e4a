// The studio's machinery: projectors, the reel wall, the ink machine and its pipes, switched by the scripts.
#include <gtest/gtest.h>

#include "engine/math/mathf.hpp"
#include "game/audio/audio_manager.hpp"
#include "game/world/ink_machine_controller.hpp"
#include "game/world/ink_pipe_controller.hpp"
#include "game/world/large_reels_controller.hpp"
#include "game/world/projector_controller.hpp"
#include "tests/game/world/props_fixture.hpp"

namespace {

class MachineryTest : public PropsTest {
 protected:
  // A node's turn about its local z, in degrees [0, 360).
  static float turn(const ink::Transform& t) { return t.localEulerAngles().z; }
  // The returned handle lets a test hand the loop to a controller's field, after which stopping it
  // is the controller's job.
  AudioObjectHandle loop(const char* clip) {
    return hub().AudioManager->Play(clip, AudioObjectType::SOUND_EFFECT, -1, false);
  }
};

TEST_F(MachineryTest, AProjectorRunsItsWheelsAndBeamAndTurnOffSilentStopsItsLoopsWithoutAClick) {
  ink::GameObject& projector = build(
      {{"name", "Projector"},
       {"components",
        {{{"type", "ProjectorController"},
          {"m_AudioPosition", {{"ref", "#speaker"}}},
          {"m_ProjectorWheels", {{{"ref", "#front"}}, {{"ref", "#back"}}}},
          {"m_EnableObjects", {{{"ref", "#beam"}}}}}}},
       {"children",
        {part("Front Wheel", {0, 1, 0.3f}, "front"), part("Back Wheel", {0, 1, -0.3f}, "back"),
         {{"name", "Beam"}, {"id", "beam"}}, {{"name", "Speaker"}, {"id", "speaker"}, {"position", {0, 0.5, 0}}}}}},
      {2, 0, 3});
  auto& controller = *projector.getComponent<ProjectorController>();
  // Children are fetched by index, so these numbers depend on the order of the "children" list
  // above: 0 is the front wheel, 2 the beam.
  ink::Transform& wheel = *projector.transform().child(0);
  ink::GameObject& beam = projector.transform().child(2)->gameObject();
  EXPECT_FALSE(beam.activeSelf()) << "hidden until it runs";

  controller.TurnOn();
  controller.TurnOn();  // a running projector switched on again
  EXPECT_TRUE(beam.activeSelf());
  // The second TurnOn clicks again, so two clicks are expected although the wheels must not gain
  // speed from it.
  ASSERT_EQ(voices(ProjectorController::SWITCH_CLIP).size(), 2u);
  // The speaker's local (0, 0.5, 0) added to the projector's (2, 0, 3) gives (2, 0.5, 3).
  EXPECT_LT(glm::distance(voices(ProjectorController::SWITCH_CLIP)[0]->WorldPosition(), glm::vec3(2, 0.5f, 3)), 1e-4f);
  // A quarter of a turn is 90 degrees. Had the second TurnOn added its own spin, the wheel would
  // stand near 180, far outside the tolerance of 6.
  physicsSteps(23);  // 0.45 s of a 1.8 s turn
  EXPECT_NEAR(turn(wheel), 90.0f, 6.0f) << "one turn per 1.8 s, not two";

  // The test fills both loop fields itself, so that TurnOffSilent has something to stop and two
  // handles to clear.
  controller.FilmAudioObject = loop("Audio/SFX/SFX_Projector_Run_With_Film_01");
  controller.MusicAudioObject = loop("Audio/MUS/MUS_Lobby_Loop_01");
  // Without this wait the two earlier clicks would still be lent voices, and the check for silence
  // below would fail.
  physicsSteps(40);  // the switch clicks have played out
  controller.TurnOffSilent();
  EXPECT_FALSE(controller.FilmAudioObject);
  EXPECT_FALSE(controller.MusicAudioObject);
  EXPECT_TRUE(voices("SFX_Projector_Run_With_Film_01").empty());
  EXPECT_TRUE(voices(ProjectorController::SWITCH_CLIP).empty()) << "silent";
  EXPECT_FALSE(beam.activeSelf());
  const float stopped = turn(wheel);
  physicsSteps(10);
  EXPECT_EQ(turn(wheel), stopped);
  controller.TurnOff();
  EXPECT_EQ(voices(ProjectorController::SWITCH_CLIP).size(), 1u) << "the plain switch-off clicks";
}

TEST_F(MachineryTest, ThePulleyNoiseFollowsThePlayerAlongTheWallOnlyBetweenItsEnds) {
  // The player is placed before the wall is built, because the noise starts by itself and its
  // first position depends on where the player stands.
  placePlayer({3.5f, 0.95f, -2.5f});  // beyond the wall's right-hand end
  ink::GameObject& wall = build({{"name", "Reel Wall"},
                                 {"components",
                                  {{{"type", "LargeReelsController"},
                                    {"m_Reels", {{{"ref", "#reel"}}}},
                                    {"m_Tapes", {{{"ref", "#tapeA"}}, {{"ref", "#tapeB"}}}},
                                    {"m_Left", {{"ref", "#left"}}},
                                    {"m_Right", {{"ref", "#right"}}}}}},
                                 {"children",
                                  {part("Reel", {0, 2, 0}, "reel"), part("Tape A", {-1, 2, 0}, "tapeA"),
                                   part("Tape B", {1, 2, 0}, "tapeB"),
                                   {{"name", "Left"}, {"id", "left"}, {"position", {-3, 1, 0}}},
                                   {{"name", "Right"}, {"id", "right"}, {"position", {3, 1, 0}}}}}},
                                {0, 0, 2});
  auto& reels = *wall.getComponent<LargeReelsController>();
  physicsSteps(2);
  ASSERT_EQ(voices(LargeReelsController::PULLEYS_CLIP).size(), 1u) << "it starts by itself";
  AudioObject& noise = *reels.PulleysVoice().Get();
  EXPECT_EQ(noise.Loops, -1);
  EXPECT_LT(glm::distance(noise.WorldPosition(), glm::vec3(3, 1, 2)), 1e-4f) << "at the right-hand end";
  // The two tapes turn opposite ways. Angles read in [0, 360), so one degree backwards shows as
  // 359.
  EXPECT_NEAR(wall.transform().child(1)->localEulerAngles().z, 359.0f, 0.5f);
  EXPECT_NEAR(wall.transform().child(2)->localEulerAngles().z, 1.0f, 0.5f);

  // The order of the cases matters, since beyond an end the noise keeps its last place and does
  // not jump to the end itself. From -2.5 the player goes on to -3 and -8 and the voice stays at
  // -2.5; from 1 to 3.5 it stays at 1.
  struct Case { float playerX, voiceX; } cases[] = {{0.0f, 0.0f}, {-2.5f, -2.5f}, {-3.0f, -2.5f}, {-8.0f, -2.5f}, {1.0f, 1.0f}, {3.5f, 1.0f}};
  for (const Case& c : cases) {
    placePlayer({c.playerX, 0.95f, -2.5f});
    physicsSteps(1);
    EXPECT_NEAR(noise.WorldPosition().x, c.voiceX, 1e-3f) << "player at x " << c.playerX;
    // Only x follows the player. Height and depth stay on the line between the two ends, at y 1
    // and z 2, whatever the player's own are.
    EXPECT_NEAR(noise.WorldPosition().y, 1.0f, 1e-4f);
    EXPECT_NEAR(noise.WorldPosition().z, 2.0f, 1e-4f);
  }
  reels.TurnOn();
  EXPECT_EQ(voices(LargeReelsController::PULLEYS_CLIP).size(), 1u) << "switched on again, still one noise";
  reels.TurnOff();
  EXPECT_TRUE(voices(LargeReelsController::PULLEYS_CLIP).empty());
}

TEST_F(MachineryTest, TheInkMachineRunsWithOneFlowAndItsGearsRunDownWhenSwitchedOff) {
  ink::GameObject& machine =
      build({{"name", "Ink Machine"},
             {"components",
              {{{"type", "InkMachineController"},
                {"m_ActiveObjects", {{{"ref", "#ink"}}}},
                {"m_InkMachineOff", {{"ref", "#dry"}}},
                {"m_Machine", {{"ref", "#body"}}},
                {"m_AudioBehindLeverPosition", {{"ref", "#lever"}}},
                {"m_Gears", {{{"ref", "#gear"}}}}}}},
             {"children",
              {part("Body", {0, 1, 0}, "body"), part("Gear", {1, 1, 0}, "gear"),
               {{"name", "Ink"}, {"id", "ink"}, {"active", false}}, {{"name", "Dry"}, {"id", "dry"}},
               {{"name", "Lever"}, {"id", "lever"}, {"position", {-2, 1, 0}}}}}},
            {0, 0, 4});
  auto& controller = *machine.getComponent<InkMachineController>();
  ink::Transform& body = *machine.transform().child(0);
  ink::Transform& gear = *machine.transform().child(1);
  physicsSteps(1);
  controller.TurnOn();
  physicsSteps(5);
  // Switching on again while the flow already plays must leave exactly one loop, or TurnOff could
  // not silence them all.
  controller.TurnOn();
  ASSERT_EQ(voices(InkMachineController::FLOW_CLIP).size(), 1u) << "no orphaned flow loop";
  // The lever's local (-2, 1, 0) plus the machine's (0, 0, 4) is where the flow must be heard.
  EXPECT_LT(glm::distance(voices(InkMachineController::FLOW_CLIP)[0]->WorldPosition(), glm::vec3(-2, 1, 4)), 1e-4f);
  // Child 2 is the ink, built inactive, and child 3 the dry machine, built active: running swaps
  // the two.
  EXPECT_TRUE(machine.transform().child(2)->gameObject().activeSelf());
  EXPECT_FALSE(machine.transform().child(3)->gameObject().activeSelf());
  // The throb is sampled after each step and the highest value kept, so the test need not know
  // when the peak comes. The tolerance lets the samples fall slightly short of it, yet still
  // rejects a throb doubled to 1.02 by the second TurnOn.
  float most = 1.0f;
  for (int i = 0; i < 30; ++i) {
    physicsSteps(1);
    most = std::max(most, body.localScale().y);
  }
  EXPECT_NEAR(most, 1.01f, 0.0015f);
  EXPECT_EQ(body.localScale().x, 1.0f) << "only its height throbs";

  physicsSteps(60);
  controller.TurnOff();
  EXPECT_TRUE(voices(InkMachineController::FLOW_CLIP).empty());
  const float at = turn(gear);
  physicsSteps(100);
  EXPECT_GT(std::fabs(turn(gear) - at), 90.0f) << "the gears run on as they stop";
  physicsSteps(110);
  // By now 210 steps have passed since the switch-off. The comparison after 20 more is exact, so
  // even a slow creep of the gears would fail.
  const float rest = turn(gear);
  physicsSteps(20);
  EXPECT_EQ(turn(gear), rest) << "and then they are still";
  EXPECT_NEAR(body.localScale().y, 1.0f, 1e-4f);
}

TEST_F(MachineryTest, APipeSwitchedOnTwiceThrobsAsFarAsOnceAndRelaxesWhenOff) {
  ink::GameObject& pipe = build({{"name", "Pipe"},
                                 {"components", {{{"type", "InkPipeController"}, {"m_PipeContainer", {{"ref", "#run"}}}}}},
                                 {"children", {part("Run", {0, 2, 0}, "run")}}});
  auto& controller = *pipe.getComponent<InkPipeController>();
  ink::Transform& run = *pipe.transform().child(0);
  controller.TurnOn();
  // Six steps in, the pipe is already stretched. If the second TurnOn took that size as its
  // resting size, say 1.02, the peak would be near 1.07 and not 1.05.
  physicsSteps(6);
  controller.TurnOn();
  float most = 1.0f;
  for (int i = 0; i < 40; ++i) {
    physicsSteps(1);
    most = std::max(most, run.localScale().z);
  }
  EXPECT_NEAR(most, 1.05f, 0.003f);
  controller.TurnOff();
  physicsSteps(30);
  EXPECT_NEAR(run.localScale().z, 1.0f, 1e-4f);
}

TEST_F(MachineryTest, AMissingNodeIsOneWarningAndTheRestStillWorks) {
  log.clear();
  // The only wheel is a null entry, and neither a speaker nor objects to enable are given.
  ink::GameObject& projector = build({{"name", "Half Projector"},
                                      {"components", {{{"type", "ProjectorController"}, {"m_ProjectorWheels", {nullptr}}}}}});
  projector.getComponent<ProjectorController>()->TurnOn();
  projector.getComponent<ProjectorController>()->TurnOff();
  // Switching on and then off both meet the missing wheel, yet the warning may appear just once,
  // while both clicks still sound.
  EXPECT_EQ(log.count("ProjectorController on 'Half Projector' has no wheel"), 1);
  EXPECT_EQ(voices(ProjectorController::SWITCH_CLIP).size(), 2u);
}

}  // namespace
