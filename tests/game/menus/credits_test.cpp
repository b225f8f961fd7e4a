// The end-of-game credits screen: its timeline over the credits music, the surprise and the way back to the title.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "engine/audio/audio_source.hpp"
#include "engine/core/world.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "engine/ui/text.hpp"
#include "framework/ui/ui_manager.hpp"
#include "game/audio/audio_object.hpp"
#include "game/menus/credits_constants.hpp"
#include "game/menus/credits_screen_controller.hpp"
#include "game/menus/game_menu_controller.hpp"
#include "tests/game/flow/flow_fixture.hpp"

namespace {

// Boots the game, puts the credits over it and reads the screen's parts by their path in the
// prefab. The times in the tests count from `start`, which show() sets, so show() comes before any
// other helper that touches the screen.
class CreditsScreen : public FlowTest {
 protected:
  void SetUp() override {
    FlowTest::SetUp();
    boot();
  }
  CreditsScreenController& show(bool isChapterTwo) {
    // Pausing is allowed first, so that finding it refused afterwards can be put down to the
    // credits.
    hub().UnlockPause();
    screen = hub().UIManager->Show<CreditsScreenController>(CreditsScreenController::ASSET_KEY, "VIEW",
                                                            std::make_shared<CreditsDataVO>(isChapterTwo));
    start = now();
    return *screen;
  }
  // Throws with the path in the message, so a part renamed in the prefab is named instead of
  // ending in a null access.
  template <class T>
  T& part(const char* path) {
    ink::Transform* t = screen->transform().find(path);
    if (!t || !t->getComponent<T>()) throw std::runtime_error(std::string("no part at ") + path);
    return *t->getComponent<T>();
  }
  float alphaOf(const char* path) { return part<ink::ui::Graphic>(path).color().a; }
  float creditsAlpha() { return part<ink::ui::CanvasGroup>("Visuals/ScrollView").alpha(); }
  // Runs from 1 at the top down to 0 at the bottom.
  float scroll() { return part<ink::ui::ScrollRect>("Visuals/ScrollView").verticalNormalizedPosition(); }
  bool sounding(const char* clip) {
    // Includes inactive objects in the search, then keeps those on loan whose clip path contains
    // the given piece of text.
    for (AudioObject* v : engine->world().findObjectsOfType<AudioObject>(true))
      if (v->IsLent() && v->Clip && v->Clip->path().find(clip) != std::string::npos) return true;
    return false;
  }
  // Frames of 0.1 s up to `seconds` after the screen came up.
  void at(float seconds) {
    while (now() - start < seconds - 1e-3f) frames(1, std::min(0.1, double(seconds - (now() - start))));
  }

  CreditsScreenController* screen = nullptr;
  float start = 0.0f;
};

TEST_F(CreditsScreen, ItsTimelineRunsFromTheDarkThroughTheScrollToTheSurpriseAndTheTitle) {
  show(false);
  EXPECT_FALSE(hub().isPauseReady()) << "the credits cannot be paused";
  EXPECT_EQ(hub().Crosshair(), nullptr);
  EXPECT_FALSE(screen->Data()->IsChapterTwo);
  EXPECT_FALSE(screen->transform().find("Visuals/ScrollView/Content/Supporters1")->gameObject().activeSelf());
  ASSERT_TRUE(screen->CreditsMusic().Clip());
  EXPECT_NE(screen->CreditsMusic().Clip()->path().find("MUS_DrawnToDarkness"), std::string::npos);
  EXPECT_GE(screen->CreditsMusic().Clip()->length(), 125.0f) << "the music lasts the whole roll";
  EXPECT_EQ(alphaOf("Visuals/BlackOut"), 1.0f);
  EXPECT_FLOAT_EQ(scroll(), 1.0f);
  const float faceHeight = part<ink::ui::Image>("Visuals/ScrollView/Content/DapploFace").rectTransform().sizeDelta().y;
  EXPECT_FLOAT_EQ(faceHeight, 720.0f) << "the face fills the screen";

  // Most samples lie a little past a whole second, so that a fade ending on that second has
  // finished.
  at(1.05f);
  EXPECT_NEAR(alphaOf("Visuals/BlackOut"), 0.0f, 1e-3f);
  // Tapped while the credits are running; no pause menu may come of it.
  script->tap("escape");
  frames(2, 0.05);
  EXPECT_EQ(hub().PauseMenu(), nullptr);
  // at() measures from `start`, so the 0.1 s spent on the key press does not shift the later
  // samples.
  at(4.05f);
  EXPECT_NEAR(alphaOf("Visuals/EndChapterLbl"), 1.0f, 1e-3f);
  at(7.05f);
  EXPECT_NEAR(alphaOf("Visuals/EndChapterLbl"), 0.0f, 1e-3f);
  EXPECT_NEAR(scroll(), 1.0f, 1e-3f);
  at(8.1f);
  EXPECT_NEAR(creditsAlpha(), 1.0f, 1e-3f);
  // The roll starts at 7 s, so 55 of its 110 s have passed: 1 - 55 / 110 = 0.5. It reaches the
  // bottom at 117 s.
  at(62.0f);
  EXPECT_NEAR(scroll(), 0.5f, 0.005f) << "110 s from top to bottom, evenly";
  at(117.05f);
  EXPECT_NEAR(scroll(), 0.0f, 1e-3f);
  EXPECT_NEAR(alphaOf("Visuals/Background_01"), 0.0f, 1e-3f);
  at(123.5f);
  EXPECT_NEAR(creditsAlpha(), 0.5f, 0.02f);
  ASSERT_TRUE(screen->CreditsMusic());
  // The music is already going down along with the credits.
  EXPECT_LT(screen->CreditsMusic().Source()->volume(), 0.9f);
  EXPECT_FALSE(screen->transform().find("Visuals/Background_Special")->gameObject().activeSelf());

  at(125.1f);
  EXPECT_TRUE(screen->transform().find("Visuals/Background_Special")->gameObject().activeSelf());
  EXPECT_TRUE(sounding("MUS_Horror_Cue_02"));
  EXPECT_FALSE(screen->CreditsMusic()) << "the music was stopped and dropped";
  // Taken while the screen still exists. After the reset the plain `screen` pointer must not be
  // used, and this reference tells when that is.
  ink::Ref<CreditsScreenController> alive(screen);
  ASSERT_TRUE(runUntil([&] { return sounding("SFX_HUD_whoosh_01"); }, 400));
  // The cue starts at 125 s and the whoosh is due 6.5 s later, at 131.5 s.
  EXPECT_NEAR(now() - start, 125.0f + 6.5f, 0.1f) << "the whoosh when the cue has finished";
  ASSERT_TRUE(runUntil([&] { return !alive; }, 200)) << "the reset takes the screen away";
  ASSERT_TRUE(runUntil([&] { return activeScene() == "MainMenu"; }, 200));
}

TEST_F(CreditsScreen, ChapterTwosCreditsShowItsOwnItems) {
  show(true);
  EXPECT_TRUE(screen->Data()->IsChapterTwo);
  // The first of these is the one that the other test finds switched off for chapter one.
  for (const char* item : {"Supporters1", "Supporters3", "FanArt", "FanArtHeader"})
    EXPECT_TRUE(screen->transform().find(std::string("Visuals/ScrollView/Content/") + item)->gameObject().activeSelf()) << item;
}

// Needs no running game: the prefab is read as plain text and searched for each name.
TEST(CreditsNames, TheCreditsThankEveryNameOfTheConstants) {
  std::ifstream in(std::string(INKTIDE_SOURCE_DIR) + "/content/UI/Views/CreditsScreen.prefab");
  // The extra parentheses keep this from being parsed as a function declaration.
  const std::string credits((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // A file that cannot be opened also reads as empty, and stops the test here.
  ASSERT_FALSE(credits.empty());
  EXPECT_EQ(CreditsConstants::CHAPTER_TWO_PATREON_SUPPORTERS.size(), 97u);
  EXPECT_EQ(CreditsConstants::VOICE_CAST.size(), 3u);
  EXPECT_EQ(CreditsConstants::CHAPTER_TWO_FAN_ART_WINNERS.size(), 3u);
  // The arrays differ in length and so in type; copied into vectors they fit one loop over 97 + 3
  // + 3 = 103 names. A name must stand in the file exactly as in the constant.
  for (const auto& list : {std::vector<const char*>(CreditsConstants::CHAPTER_TWO_PATREON_SUPPORTERS.begin(),
                                                    CreditsConstants::CHAPTER_TWO_PATREON_SUPPORTERS.end()),
                           std::vector<const char*>(CreditsConstants::VOICE_CAST.begin(), CreditsConstants::VOICE_CAST.end()),
                           std::vector<const char*>(CreditsConstants::CHAPTER_TWO_FAN_ART_WINNERS.begin(),
                                                    CreditsConstants::CHAPTER_TWO_FAN_ART_WINNERS.end())})
    for (const char* name : list) EXPECT_NE(credits.find(name), std::string::npos) << name;
}

}  // namespace
