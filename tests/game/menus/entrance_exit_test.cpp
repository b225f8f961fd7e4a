/*
 * Plays the entrances and exits of three kinds of UI controller and compares position, scale or
 * alpha with the easing curve along the way. A test makes a controller, picks its play-in type,
 * and only then calls InitController, which puts the visuals at their hidden start. PlayIn and
 * PlayOut then move them between start and rest, and a Recorder notes the completion events. A
 * finished exit also disposes the controller, so anything needed from its last moment is read
 * inside the event.
 */
#include <gmock/gmock.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/tween/ease.hpp"
#include "game/menus/abstract_game_menu_controller.hpp"
#include "game/menus/abstract_play_in_ui_controller.hpp"
#include "game/menus/abstract_prompt_controller.hpp"
#include "tests/game/menus/menus_fixture.hpp"

namespace {

using ink::Ease;

// The visuals go with the controller at the end of the frame it plays out in, so their final state is read as
// the exit completes.
struct Recorder {
  std::vector<std::string> seen;
  std::function<float()> probe = [] { return 0.0f; };
  // Stays at -1 until an exit completes, a value that none of the tests expects.
  float atOut = -1.0f;
  void In(QEL::UI::BaseUIController&, const QEL::Core::EventArgs&) { seen.push_back("in"); }
  void Out(QEL::UI::BaseUIController&, const QEL::Core::EventArgs&) {
    seen.push_back("out");
    atOut = probe();
  }
  void watch(QEL::UI::BaseUIController& c) {
    // Registered by address, so a recorder must live for as long as the controller can still raise
    // these events.
    c.OnPlayInComplete.Add(this, &Recorder::In);
    c.OnPlayOutComplete.Add(this, &Recorder::Out);
  }
};

// What one kind of entrance moves, and between which values.
enum class Probe { PositionY, ScaleX, Alpha };

// `start` is the hidden value and `rest` the shown one; the exit runs the same way back, on its
// own curve.
struct Expect {
  Probe probe;
  float start, rest;
  Ease in, out;
};

class EntranceExit : public MenusTest {
 protected:
  float read(Probe p) const {
    switch (p) {
      case Probe::PositionY: return visuals->anchoredPosition().y;
      case Probe::ScaleX: return visuals->localScale().x;
      case Probe::Alpha: return group->alpha();
    }
    return 0.0f;
  }
  // The expected value at the fraction t of a move. OutQuad gives 0.75 at half time, so an
  // entrance from 250 to 50 stands at 250 - 200 * 0.75 = 100.
  static float at(Ease ease, float from, float to, float t) {
    return from + (to - from) * ink::ease::evaluate(ease, t);
  }

  // Plays in and out in frames of 1/60 s, checking a quarter, half and all of each 0.5 s move.
  void roundTrip(QEL::UI::BaseUIController& c, const Expect& e) {
    // Tells at the end whether the controller is gone; `c` itself must not be touched after the
    // exit.
    ink::Ref<QEL::UI::BaseUIController> alive(&c);
    Recorder r;
    r.watch(c);
    r.probe = [this, &e] { return read(e.probe); };
    EXPECT_FLOAT_EQ(read(e.probe), e.start) << "hidden after InitController";
    c.PlayIn();
    // A move takes 30 frames, so 8 of them are the fraction 8 / 30 passed to at().
    frames(8);  // 0.133 s
    EXPECT_NEAR(read(e.probe), at(e.in, e.start, e.rest, 8.0f / 30.0f), 1e-3f);
    frames(7);
    EXPECT_NEAR(read(e.probe), at(e.in, e.start, e.rest, 0.5f), 1e-3f);
    // Completion may not be reported before the move has ended.
    EXPECT_TRUE(r.seen.empty());
    frames(15);
    EXPECT_FLOAT_EQ(read(e.probe), e.rest);
    EXPECT_THAT(r.seen, ::testing::ElementsAre("in"));

    c.PlayOut();
    frames(15);
    // The ends are swapped: the exit leaves from rest. With InQuad, 0.25 at half time, a slide
    // from 50 to 250 stands at 100.
    EXPECT_NEAR(read(e.probe), at(e.out, e.rest, e.start, 0.5f), 1e-3f);
    EXPECT_THAT(r.seen, ::testing::ElementsAre("in"));
    frames(15);
    EXPECT_THAT(r.seen, ::testing::ElementsAre("in", "out"));
    // Uses the value taken in the event, because the visuals have been removed by now.
    EXPECT_FLOAT_EQ(r.atOut, e.start);
    EXPECT_FALSE(alive) << "disposing removes the controller's object";
  }
};

// The slide starts one height away from the rest position of 50. Anchored to the visuals that is
// 200, giving 250 or -150; anchored to the content it is 300, giving 350.
TEST_F(EntranceExit, GameMenuEasesOutQuadInAndInQuadOut) {
  using T = AbstractGameMenuController::PlayInType;
  using A = AbstractGameMenuController::AnchorSizeType;
  struct Case {
    T type;
    A anchor;
    Expect expect;
  } cases[] = {
      {T::SCALE, A::VISUALS, {Probe::ScaleX, 0.0f, 1.0f, Ease::OutQuad, Ease::InQuad}},
      {T::TOP_BOTTOM, A::VISUALS, {Probe::PositionY, 250.0f, 50.0f, Ease::OutQuad, Ease::InQuad}},
      {T::BOTTOM_TOP, A::VISUALS, {Probe::PositionY, -150.0f, 50.0f, Ease::OutQuad, Ease::InQuad}},
      {T::TOP_BOTTOM, A::CONTENT, {Probe::PositionY, 350.0f, 50.0f, Ease::OutQuad, Ease::InQuad}},
  };
  for (const Case& k : cases) {
    // Packs both enum values into one number for the failure trace: type 2 with anchor 1 reads 21.
    SCOPED_TRACE(static_cast<int>(k.type) * 10 + static_cast<int>(k.anchor));
    // A new controller for every case, since roundTrip ends with the old one removed.
    auto& c = makeController<AbstractGameMenuController>();
    c.m_PlayInType = k.type;
    c.m_AnchorSizeType = k.anchor;
    c.InitController(nullptr);
    roundTrip(c, k.expect);
  }
}

// Prompts have no anchor choice here. They travel 300, from 350 or -250 to the rest position of
// 50.
TEST_F(EntranceExit, PromptEasesOutBackInAndInBackOutAndSlidesByItsOwnHeight) {
  using T = AbstractPromptController::PlayInType;
  struct Case {
    T type;
    Expect expect;
  } cases[] = {
      {T::SCALE, {Probe::ScaleX, 0.0f, 1.0f, Ease::OutBack, Ease::InBack}},
      {T::TOP_BOTTOM, {Probe::PositionY, 350.0f, 50.0f, Ease::OutBack, Ease::InBack}},
      {T::BOTTOM_TOP, {Probe::PositionY, -250.0f, 50.0f, Ease::OutBack, Ease::InBack}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(static_cast<int>(k.type));
    auto& c = makeController<AbstractPromptController>();
    c.m_PlayInType = k.type;
    c.InitController(nullptr);
    roundTrip(c, k.expect);
  }
}

TEST_F(EntranceExit, PlayInControllerSlidesScalesWithBackAndFadesLinearly) {
  using T = AbstractPlayInUIController::PlayInType;
  using A = AbstractPlayInUIController::AnchorSizeType;
  struct Case {
    T type;
    A anchor;
    Expect expect;
  } cases[] = {
      {T::SCALE, A::VISUALS, {Probe::ScaleX, 0.0f, 1.0f, Ease::OutBack, Ease::InBack}},
      {T::TOP_BOTTOM, A::VISUALS, {Probe::PositionY, 250.0f, 50.0f, Ease::OutBack, Ease::InBack}},
      {T::BOTTOM_TOP, A::CONTENT, {Probe::PositionY, -250.0f, 50.0f, Ease::OutBack, Ease::InBack}},
      {T::FADE, A::VISUALS, {Probe::Alpha, 0.0f, 1.0f, Ease::Linear, Ease::Linear}},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(static_cast<int>(k.type));
    // The heights of visuals and content, then a canvas group, which the FADE case needs for its
    // alpha.
    auto& c = makeController<AbstractPlayInUIController>(200.0f, 300.0f, true);
    c.m_PlayInType = k.type;
    c.m_AnchorSizeType = k.anchor;
    c.InitController(nullptr);
    roundTrip(c, k.expect);
  }
}

TEST_F(EntranceExit, BottomTopPanelStartsItsHeightBelowAndReturnsThereOnExit) {
  auto& c = makeController<AbstractGameMenuController>(200.0f);
  c.m_PlayInType = AbstractGameMenuController::PlayInType::BOTTOM_TOP;
  c.InitController(nullptr);
  // Only y is moved by the height, 50 - 200 = -150; x keeps its 10.
  EXPECT_EQ(c.motion().startPosition(), glm::vec2(10.0f, -150.0f));
  EXPECT_EQ(c.motion().originPosition(), glm::vec2(10.0f, 50.0f));
  EXPECT_EQ(visuals->anchoredPosition(), glm::vec2(10.0f, -150.0f));
  c.PlayIn();
  frames(30);
  EXPECT_EQ(visuals->anchoredPosition(), glm::vec2(10.0f, 50.0f));
  Recorder r;
  // Attached after the entrance, so it hears of the exit alone.
  r.watch(c);
  r.probe = [this] { return visuals->anchoredPosition().y; };
  c.PlayOut();
  frames(30);
  EXPECT_FLOAT_EQ(r.atOut, -150.0f);
}

TEST_F(EntranceExit, ScalePromptOvershootsOnEntryAndPullsBackOnExit) {
  auto& c = makeController<AbstractPromptController>();
  // The play-in type is left at its default, which for a prompt is the scale.
  c.InitController(nullptr);
  c.PlayIn();
  float most = 0.0f;
  // Looks at every frame, because the overshoot is over before the entrance ends at exactly 1.
  for (int i = 0; i < 30; ++i) {
    frames(1);
    most = std::max(most, visuals->localScale().x);
  }
  EXPECT_GT(most, 1.05f);
  EXPECT_FLOAT_EQ(visuals->localScale().x, 1.0f);
  c.PlayOut();
  most = 0.0f;
  // One frame short of the full exit: the thirtieth removes the visuals that the loop reads.
  for (int i = 0; i < 29; ++i) {
    frames(1);
    most = std::max(most, visuals->localScale().x);
  }
  EXPECT_GT(most, 1.05f) << "in-back swells before it shrinks";
}

TEST_F(EntranceExit, GameMenuPlayOutDelayHoldsTheExit) {
  auto& c = makeController<AbstractGameMenuController>();
  c.m_PlayInType = AbstractGameMenuController::PlayInType::TOP_BOTTOM;
  c.InitController(nullptr);
  c.PlayIn();
  frames(30);
  // Set once the entrance is over and before PlayOut, so only the exit is held.
  c.m_PlayoutDelay = 4.0f;
  Recorder r;
  r.watch(c);
  c.PlayOut();
  frames(240);
  EXPECT_FLOAT_EQ(visuals->anchoredPosition().y, 50.0f) << "still resting after 4 s";
  frames(15);
  // The delay used up 240 frames; 15 more are half the move, 50 + 200 * 0.25 = 100.
  EXPECT_NEAR(visuals->anchoredPosition().y, 50.0f + 200.0f * ink::ease::evaluate(Ease::InQuad, 0.5f), 1e-3f);
  EXPECT_TRUE(r.seen.empty());
  frames(15);
  EXPECT_THAT(r.seen, ::testing::ElementsAre("out"));
}

// With nothing to animate, both events fire inside PlayIn and PlayOut themselves, without a frame
// in between.
TEST_F(EntranceExit, NoneAndFadeWithoutAGroupCompleteAtOnce) {
  using T = AbstractPlayInUIController::PlayInType;
  for (T type : {T::NONE, T::FADE}) {
    SCOPED_TRACE(static_cast<int>(type));
    auto& c = makeController<AbstractPlayInUIController>();
    c.m_PlayInType = type;
    c.InitController(nullptr);
    // InitController must leave the visuals at rest here, as no entrance would bring them back
    // from a hidden start.
    EXPECT_EQ(visuals->anchoredPosition(), glm::vec2(10.0f, 50.0f));
    EXPECT_EQ(visuals->localScale(), glm::vec3(1.0f));
    Recorder r;
    r.watch(c);
    c.PlayIn();
    EXPECT_THAT(r.seen, ::testing::ElementsAre("in"));
    c.PlayOut();
    EXPECT_THAT(r.seen, ::testing::ElementsAre("in", "out"));
    EXPECT_TRUE(c.IsDisposed);
    // The disposed controller can still be read above; this frame lets it go before the next one
    // is made.
    frames(1);
  }
}

TEST_F(EntranceExit, ExitDuringTheEntranceLeavesFromWhereTheVisualsAre) {
  auto& c = makeController<AbstractGameMenuController>();
  c.m_PlayInType = AbstractGameMenuController::PlayInType::SCALE;
  c.InitController(nullptr);
  Recorder r;
  r.watch(c);
  c.PlayIn();
  // Half of the entrance, so the exit starts from a scale between 0 and 1.
  frames(15);
  r.probe = [this] { return visuals->localScale().x; };
  c.PlayOut();
  // A full 0.5 s, because an exit from halfway still takes the whole time.
  frames(30);
  EXPECT_THAT(r.seen, ::testing::ElementsAre("out")) << "the interrupted entrance never completes";
  EXPECT_FLOAT_EQ(r.atOut, 0.0f);
}

TEST_F(EntranceExit, DisposingStopsTheMotion) {
  auto& c = makeController<AbstractPromptController>();
  c.m_PlayInType = AbstractPromptController::PlayInType::TOP_BOTTOM;
  c.InitController(nullptr);
  Recorder r;
  r.watch(c);
  c.PlayIn();
  // 10 of the 30 frames, so the move is under way when the controller is disposed.
  frames(10);
  c.Dispose();
  // Longer than the 20 frames left, so a motion still running would have reported its end.
  frames(30);
  EXPECT_TRUE(r.seen.empty());
}

TEST_F(EntranceExit, ControllerWithoutVisualsIsAClearError) {
  auto& c = makeController<AbstractGameMenuController>();
  // Cleared before InitController, the call that must refuse to go on without visuals.
  c.m_Visuals = nullptr;
  EXPECT_THROW(c.InitController(nullptr), std::logic_error);
}

}  // namespace
