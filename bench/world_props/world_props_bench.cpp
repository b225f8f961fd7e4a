// One frame of the chapter room full of running machinery, headless: 30 flickering lamps (every wave), 10 projectors
// turning their wheels, the reel wall following the player, the ink machine and six pipes throbbing, and the player
// wading round a flooded hallway. Against the same room and walk without the props, so the difference is what the
// props cost a frame. Reports the heap allocations per frame.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "bench/support/allocation_counter.hpp"
#include "bench/support/shipped_game.hpp"
#include "engine/core/world.hpp"
#include "engine/input/input.hpp"
#include "engine/input/scripted_input.hpp"
#include "engine/scene/scene_loader.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/scene/template.hpp"
#include "game/flow/game_manager.hpp"
#include "game/player/player_controller.hpp"
#include "game/world/ink_machine_controller.hpp"
#include "game/world/ink_pipe_controller.hpp"
#include "game/world/projector_controller.hpp"

namespace {

using nlohmann::json;
// Serves as both the fixed step and the length of each tick, so that one tick carries one physics
// step.
constexpr double kFrame = 0.02;

// Turns a JSON description into a template and places a live copy of its root in the world. The
// template is local and ends with the call, so only the copy may be used afterwards. The position
// is set last and overrides any the JSON gave the root.
ink::GameObject& build(ink::Engine& engine, const json& object, const glm::vec3& at) {
  ink::SceneLoader loader(engine.world(), nullptr, "bench prop");
  ink::Template prop(loader.buildTemplate(object));
  ink::GameObject& copy = ink::instantiate(*prop.root());
  copy.transform().setPosition(at);
  return copy;
}

// A bare child with no components, there to be pointed at: a component's {"ref", "#a"} names the
// node whose id is "a". Ids such as "a" recur in all ten projectors, which works because each
// build call has its own loader and template.
json node(const std::string& name, const std::string& id, const glm::vec3& at = glm::vec3(0.0f)) {
  return {{"name", name}, {"id", id}, {"position", {at.x, at.y, at.z}}};
}

// Thirty lamps over six waves give five of each. The frequency rises from 1.0 to 3.9, so lamps
// with the same wave don't run in step, and the row runs from x -3.5 to 3.75.
void placeLamps(ink::Engine& engine) {
  const char* waves[] = {"SIN", "TRI", "SQR", "SAW", "INV", "NOISE"};
  for (int i = 0; i < 30; ++i)
    build(engine,
          {{"name", "Lamp"},
           {"components",
            {{{"type", "Light"}, {"color", "#ffcf8a"}, {"range", 4}},
             {{"type", "LightFlicker"}, {"m_WaveType", waves[i % 6]}, {"m_Base", 1}, {"m_Amplitude", 0.3},
              {"m_Frequency", 1.0 + 0.1 * i}}}}},
          {-3.5f + 0.25f * i, 2.8f, 3.5f});
}

// Builds three kinds of machine and the reel wall. The projectors, ink machine and pipes are
// started by hand after building; the wall gets no such call. Components fetched here are used
// without a null check, so a type name in the JSON must match the class asked for.
void placeMachinery(ink::Engine& engine) {
  for (int i = 0; i < 10; ++i) {
    ink::GameObject& p = build(engine,
                               {{"name", "Projector"},
                                {"components",
                                 {{{"type", "ProjectorController"},
                                   {"m_AudioPosition", {{"ref", "#speaker"}}},
                                   {"m_ProjectorWheels", {{{"ref", "#a"}}, {{"ref", "#b"}}}},
                                   {"m_EnableObjects", {{{"ref", "#beam"}}}}}}},
                                {"children", {node("Wheel A", "a"), node("Wheel B", "b"), node("Beam", "beam"),
                                              node("Speaker", "speaker")}}},
                               {-3.0f + 0.6f * i, 0.5f, -3.5f});
    p.getComponent<ProjectorController>()->InitTurnOn();
  }
  // Left and Right are the only children with an offset of their own, three units to either side;
  // reels and tapes start at the wall's origin.
  build(engine,
        {{"name", "Reel Wall"},
         {"components",
          {{{"type", "LargeReelsController"},
            {"m_Reels", {{{"ref", "#r1"}}, {{"ref", "#r2"}}, {{"ref", "#r3"}}}},
            {"m_Tapes", {{{"ref", "#t1"}}, {{"ref", "#t2"}}}},
            {"m_Left", {{"ref", "#left"}}},
            {"m_Right", {{"ref", "#right"}}}}}},
         {"children", {node("R1", "r1"), node("R2", "r2"), node("R3", "r3"), node("T1", "t1"), node("T2", "t2"),
                       node("Left", "left", {-3, 1, 0}), node("Right", "right", {3, 1, 0})}}},
        {0.0f, 0.0f, 3.8f});
  ink::GameObject& machine = build(engine,
                                   {{"name", "Ink Machine"},
                                    {"components",
                                     {{{"type", "InkMachineController"},
                                       {"m_Machine", {{"ref", "#body"}}},
                                       {"m_AudioBehindLeverPosition", {{"ref", "#lever"}}},
                                       {"m_Gears", {{{"ref", "#g1"}}, {{"ref", "#g2"}}}}}}},
                                    {"children", {node("Body", "body"), node("Lever", "lever"), node("G1", "g1"),
                                                  node("G2", "g2")}}},
                                   {3.0f, 0.0f, 0.0f});
  // Called on the finished copy, once its references to the body, lever and gears have been given
  // in the description.
  machine.getComponent<InkMachineController>()->TurnOn();
  // Six pipes one unit apart, from x -3 to 2; build returns the new object, so each can be started
  // in the same statement.
  for (int i = 0; i < 6; ++i)
    build(engine,
          {{"name", "Pipe"},
           {"components", {{{"type", "InkPipeController"}, {"m_PipeContainer", {{"ref", "#run"}}}}}},
           {"children", {node("Run", "run")}}},
          {-3.0f + i, 2.5f, 0.0f})
        .getComponent<InkPipeController>()
        ->TurnOn();
}

// Two overlapping volumes over the middle of the room, where the player walks round.
void floodHallway(ink::Engine& engine) {
  // Makes a box five units wide centred at x. At -0.5 and 0.5 the two span -3 to 2 and -2 to 3,
  // sharing the middle four units. They have exit events on and the single-trigger setting off,
  // since the player's circle can cross their edges again and again.
  auto volume = [](const std::string& id, float x) {
    return json{{"name", id},
                {"id", id},
                {"position", {x, 1, 0}},
                {"components",
                 {{{"type", "BoxCollider"}, {"m_Size", {5, 2, 6}}},
                  {{"type", "EventTrigger"}, {"m_OnExit", true}, {"m_IsSingleTrigger", false}}}}};
  };
  // Both volumes are listed as triggers, and the first is also named as the first hallway trigger,
  // so renaming an id means changing its references here too.
  build(engine,
        {{"name", "Flood"},
         {"components",
          {{{"type", "InkWaterController"},
            {"m_EventTriggers", {{{"ref", "#first"}}, {{"ref", "#second"}}}},
            {"m_FirstHallwayTrigger", {{"ref", "#first"}}},
            {"m_HallwayAudioPos", {{"ref", "#sound"}}}}}},
         {"children", {volume("first", -0.5f), volume("second", 0.5f), node("Sound", "sound")}}},
        {0.0f, 0.0f, 0.0f});
}

void BM_WorldPropsFrame(benchmark::State& state) {
  // Must come before the engine, because it points the user folders at the scratch directory
  // through environment variables. Being declared first, it also removes that directory only after
  // the engine is gone.
  ink::bench::ScratchUserFolders folders("inktide-world-props-bench");
  auto engine = ink::bench::shippedGameEngine();
  engine->time().setFixedDeltaTime(static_cast<float>(kFrame));
  auto script = std::make_shared<ink::ScriptedInput>();
  // The script is shared with the input service, so axes set on it further down reach the running
  // engine.
  engine->service<ink::Input>().setSource(script);
  // Set before the load is requested, so that the scene is loaded in blocking mode; the 20 ticks
  // that follow give it 0.4 s of game time to settle.
  engine->scenes().setBlockingLoads(true);
  engine->scenes().loadScene("ChapterOne");
  for (int i = 0; i < 20; ++i) engine->tick(kFrame);
  PlayerController* player = GameManager::Instance().Player.get();
  // Without a player there is nothing to walk, so the run is reported as an error instead of
  // timing an empty room.
  if (!player) {
    state.SkipWithError("the chapter has no player");
    return;
  }
  if (state.range(0) != 0) {
    placeLamps(*engine);
    placeMachinery(*engine);
    floodHallway(*engine);
  }
  // Done for both arguments, unlike the props above, so that the walk itself costs the same in the
  // baseline.
  player->Unlock();
  player->StopRunning();
  script->axis("Vertical", 1.0f).axis("Mouse X", 1.5f);  // round in a circle, through the flood
  // 60 ticks are 1.2 s of game time, which gets the walk and the machinery going before
  // allocations are counted.
  for (int i = 0; i < 60; ++i) engine->tick(kFrame);
  const uint64_t allocationsBefore = ink::bench::allocationCount();
  int64_t frames = 0;
  for (auto _ : state) {
    engine->tick(kFrame);
    ++frames;
  }
  state.counters["allocations_per_frame"] =
      static_cast<double>(ink::bench::allocationCount() - allocationsBefore) / static_cast<double>(frames);
  // A snapshot after the last frame: 1 if the player is slowed at that moment, which depends on
  // where in the circle the run stopped. It has to be read before the engine, and the player with
  // it, is destroyed.
  state.counters["wading"] = player->isSlowed() ? 1 : 0;
  // The engine goes first, then the global GameManager instance, so that the run for the next
  // argument starts with neither left over.
  engine.reset();
  GameManager::ResetInstanceForTests();
}
// Argument 1: the room with its props; 0: the same room and walk without them, as a baseline.
BENCHMARK(BM_WorldPropsFrame)->Arg(1)->Arg(0)->Unit(benchmark::kMicrosecond);

}  // namespace
