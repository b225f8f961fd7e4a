/*
 * Feeds scripted keys through the project's real axis settings and checks what the player's
 * actions report frame by frame. SetUp loads those settings and then replaces the input source
 * with the script, so the tests cover the key bindings as well as the code.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "engine/input/input.hpp"
#include "engine/input/input_module.hpp"
#include "engine/input/scripted_input.hpp"
#include "framework/controls/player_input.hpp"
#include "tests/support/engine_fixture.hpp"

namespace QEL::Controls {
namespace {

class Actions : public ink::test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    ink::installInputModule(*engine);
    engine->service<ink::Input>().loadSettings(std::filesystem::path(INKTIDE_SOURCE_DIR) / "content" /
                                              "ProjectSettings" / "InputAxes.json");
    script = std::make_shared<ink::ScriptedInput>();
    engine->service<ink::Input>().setSource(script);
  }
  std::shared_ptr<ink::ScriptedInput> script;
};

TEST_F(Actions, PressesAreReportedInExactlyOneFrame) {
  script->press("e", ink::When::frame(1)).release("e", ink::When::frame(4));
  std::vector<int> pressed, released;
  // The script's frame numbers match f. The key stays down in frames 2 and 3, yet the press is
  // reported in frame 1 alone.
  for (int f = 0; f < 6; ++f) {
    frames(1);
    if (PlayerInput::InteractOnPressed()) pressed.push_back(f);
    if (PlayerInput::InteractOnReleased()) released.push_back(f);
  }
  EXPECT_THAT(pressed, ::testing::ElementsAre(1));
  EXPECT_THAT(released, ::testing::ElementsAre(4));
}

TEST_F(Actions, NamedKeysMapToTheirActions) {
  struct Case {
    const char* key;
    bool (*action)();
  };
  const Case cases[] = {{"escape", &PlayerInput::Pause}, {"space", &PlayerInput::Jump}, {"mouse 0", &PlayerInput::Attack},
                        {"q", &PlayerInput::BackOnPressed}, {"left shift", &PlayerInput::Run}};
  for (const Case& c : cases) {
    script->tap(c.key);
    frames(1);
    EXPECT_TRUE(c.action()) << c.key;
    EXPECT_TRUE(PlayerInput::Any()) << c.key;
    // Two more frames let the tap end, so that one key cannot carry over into the next case.
    frames(2);
    EXPECT_FALSE(c.action()) << c.key;
  }
}

TEST_F(Actions, NoMovementReadsExactlyZero) {
  frames(2);
  EXPECT_EQ(PlayerInput::MoveX(), 0.0f);
  // The sign bit is tested because -0.0f == 0.0f, so an equality check would let a negative zero
  // through.
  EXPECT_FALSE(std::signbit(PlayerInput::MoveY()));
  EXPECT_FALSE(std::signbit(BasePlayerInput::GetInput(-0.0f)));
  EXPECT_EQ(BasePlayerInput::GetInput(0.5f), 0.5f);
}

}  // namespace
}  // namespace QEL::Controls
