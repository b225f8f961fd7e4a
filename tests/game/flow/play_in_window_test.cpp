// The shipped game in a small hidden window, driven by real SDL events as a player's keyboard and mouse send them:
// the title's menu takes an instant click, and a chapter walks on W and pauses on Escape.
#include <functional>
#include <initializer_list>

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/display/display.hpp"
#include "engine/render/camera.hpp"
#include "engine/scene/scene_manager.hpp"
#include "engine/ui/image.hpp"
#include "game/flow/generic_loader_controller.hpp"
#include "game/flow/title_screen_controller.hpp"
#include "game/menus/game_menu_controller.hpp"
#include "game/player/player_controller.hpp"
#include "tests/game/support/game_window_fixture.hpp"
#include "tests/game/support/screens.hpp"

namespace {

class PlayInWindow : public GameWindowTest {
 protected:
  // Pushes the events as the system would, then runs one frame.
  void frameWith(std::initializer_list<SDL_Event> events) {
    for (SDL_Event e : events) ASSERT_EQ(SDL_PushEvent(&e), 1) << SDL_GetError();
    frames(1);
  }
  static SDL_Event key(Uint32 type, SDL_Scancode code) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.scancode = code;
    return e;
  }
  // SDL counts window points from the top left; the engine's pixels from the bottom left.
  static SDL_Event mouse(Uint32 type, glm::vec2 at) {
    SDL_Event e{};
    e.type = type;
    const int x = int(at.x), y = kHeight - int(at.y);
    if (type == SDL_MOUSEMOTION) {
      e.motion.x = x;
      e.motion.y = y;
    } else {
      e.button.button = SDL_BUTTON_LEFT;
      e.button.x = x;
      e.button.y = y;
    }
    return e;
  }
  bool runUntil(const std::function<bool()>& done, int maxFrames) {
    for (int i = 0; i < maxFrames && !done(); ++i) frames(1);
    return done();
  }
};

TEST_F(PlayInWindow, AnInstantClickOnTheTitleMenuStartsTheChapter) {
  ASSERT_TRUE(engine->scenes().loadScene("InitializeGameNoSplash"));
  TitleScreenController* title = nullptr;
  ASSERT_TRUE(runUntil([&] { return (title = shownIn<TitleScreenController>("VIEW")) != nullptr; }, 10));
  frames(40);  // past the entrance
  const glm::vec2 at = screenCentreOf(*title->MenuItems().at(0)->getComponent<ink::ui::Image>());
  frameWith({mouse(SDL_MOUSEMOTION, at)});
  // Pressed and let go between two frames, as a touchpad's tap is.
  frameWith({mouse(SDL_MOUSEBUTTONDOWN, at), mouse(SDL_MOUSEBUTTONUP, at)});
  frames(1);
  EXPECT_TRUE(runUntil([] { return hub().Loader() != nullptr; }, 60)) << "chapter one is loading";
}

// The boot, the hand-over from the title to the loader and the reset back to the title go dark without the blue of
// an empty frame: the title fades to black, the loader comes in over black, and frames with no camera are black.
TEST_F(PlayInWindow, TheScreenGoesThroughBlackNeverThroughBlue) {
  const auto expectNoBlueFrames = [&](const char* when, int shots) {
    for (int shot = 0; shot < shots; ++shot) {
      const std::vector<glm::vec3> px = shootColours("frames");
      ASSERT_FALSE(px.empty());
      glm::vec3 mean(0.0f);
      for (const glm::vec3& c : px) mean += c / float(px.size());
      EXPECT_LE(mean.b, mean.r + 0.01f) << when << ", frame " << shot << " is blue: " << mean.r << " " << mean.b;
      frames(1);
    }
  };
  ASSERT_TRUE(engine->scenes().loadScene("InitializeGameNoSplash"));
  expectNoBlueFrames("the boot", 3);
  TitleScreenController* title = nullptr;
  ASSERT_TRUE(runUntil([&] { return (title = shownIn<TitleScreenController>("VIEW")) != nullptr; }, 10));
  frames(40);
  ASSERT_TRUE(engine->scenes().loadScene("Reset"));
  expectNoBlueFrames("the reset", 6);
  ASSERT_TRUE(runUntil([&] { return (title = shownIn<TitleScreenController>("VIEW")) != nullptr; }, 30));
  frames(40);
  const glm::vec2 at = screenCentreOf(*title->MenuItems().at(1)->getComponent<ink::ui::Image>());
  frameWith({mouse(SDL_MOUSEMOTION, at)});
  frameWith({mouse(SDL_MOUSEBUTTONDOWN, at), mouse(SDL_MOUSEBUTTONUP, at)});
  expectNoBlueFrames("the hand-over to the loader", 60);
}

// A first start opens full screen; Alt+Enter leaves it (and comes back), even over a mode the command line chose.
TEST_F(PlayInWindow, AltEnterSwitchesFullScreenEvenOverAPinnedMode) {
  ink::Display& display = engine->service<ink::Display>();
  display.pin({std::nullopt, ink::FullScreenMode::Windowed});
  frames(1);
  ASSERT_FALSE(display.fullScreen());
  const auto altEnter = [&] {
    frameWith({key(SDL_KEYDOWN, SDL_SCANCODE_LALT), key(SDL_KEYDOWN, SDL_SCANCODE_RETURN),
               key(SDL_KEYUP, SDL_SCANCODE_RETURN)});
    frameWith({key(SDL_KEYUP, SDL_SCANCODE_LALT)});
  };
  altEnter();
  EXPECT_TRUE(display.fullScreen());
  altEnter();
  EXPECT_FALSE(display.fullScreen());
  frameWith({key(SDL_KEYDOWN, SDL_SCANCODE_RETURN), key(SDL_KEYUP, SDL_SCANCODE_RETURN)});
  EXPECT_FALSE(display.fullScreen()) << "Enter alone is no switch";
}

TEST_F(PlayInWindow, AChapterWalksOnAHeldKeyAndPausesOnATap) {
  ASSERT_TRUE(engine->scenes().loadScene("ChapterOne"));
  ASSERT_TRUE(runUntil([] { return hub().Player.get() && ink::Camera::main(); }, 30));
  frames(3);
  const glm::vec3 before = ink::Camera::main()->transform().position();

  frameWith({key(SDL_KEYDOWN, SDL_SCANCODE_W)});
  frames(15);
  frameWith({key(SDL_KEYUP, SDL_SCANCODE_W)});
  const glm::vec3 after = ink::Camera::main()->transform().position();
  EXPECT_GT(after.z - before.z, 1.0f) << "the view walked forward";

  frameWith({key(SDL_KEYDOWN, SDL_SCANCODE_ESCAPE), key(SDL_KEYUP, SDL_SCANCODE_ESCAPE)});
  frames(1);
  EXPECT_TRUE(hub().isPaused());
  EXPECT_NE(hub().PauseMenu(), nullptr) << "the pause menu opened";
  EXPECT_TRUE(hub().Player->isLocked());
}

}  // namespace
