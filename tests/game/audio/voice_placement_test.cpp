// Positional voices: placed, heard from their side, carried by a parent and detached when they return to the pool.
#include <gmock/gmock.h>

#include "engine/core/game_object.hpp"
#include "engine/scene/scene_manager.hpp"
#include "tests/game/audio/game_audio_fixture.hpp"

namespace {

class VoicePlacement : public GameAudioTest {};

TEST_F(VoicePlacement, APositionalVoiceIsHeardFromWhereItPlays) {
  AudioObjectHandle flat = audio->Play(tone(1.0));
  AudioObjectHandle right = audio->PlayAtPosition(tone(1.0), {4, 0, 0});
  EXPECT_FLOAT_EQ(flat.Source()->spatialBlend(), 0.0f);
  EXPECT_FLOAT_EQ(right.Source()->spatialBlend(), 1.0f);
  EXPECT_EQ(right.Get()->WorldPosition(), glm::vec3(4, 0, 0));
  EXPECT_EQ(right.Get()->Parent(), nullptr);
  frames(1);
  bool found = false;
  for (const ink::VoiceMix& mix : heard().heard())
    if (mix.source == right.Source()) {
      found = true;
      // The voice plays at +4 on x, so its direction must be almost exactly the x axis. Its gain
      // is compared with a flat voice playing an equal tone, which leaves distance as the
      // difference.
      EXPECT_GT(mix.direction.x, 0.99f);
      EXPECT_LT(mix.gain, heard().gainOf(*flat.Source()));
    }
  // Without this check, a voice absent from the mix would skip the expectations in the loop and
  // the test would pass.
  EXPECT_TRUE(found);
}

TEST_F(VoicePlacement, AVoiceWithAParentFollowsItAndIsDetachedWhenItReturns) {
  ink::GameObject& cart = ink::GameObject::create("Cart");
  cart.transform().setPosition({10, 0, 0});
  AudioObjectHandle voice = audio->PlayAtPosition(tone(0.2), {11, 0, 0}, AudioObjectType::SOUND_EFFECT, 0, false,
                                                  &cart.transform());
  // Keeps the raw pointer, because the handle goes dead when the voice returns and the object is
  // still examined after that.
  AudioObject* object = voice.Get();
  EXPECT_EQ(object->Parent(), &cart.transform());
  EXPECT_EQ(object->WorldPosition(), glm::vec3(11, 0, 0)) << "keeps the given world position";
  // The voice was attached at x = 11 to a cart at x = 10, an offset of 1. Moving the cart to (20,
  // 0, 5) must therefore carry it to (21, 0, 5).
  cart.transform().setPosition({20, 0, 5});
  EXPECT_EQ(object->WorldPosition(), glm::vec3(21, 0, 5));
  framesUntil([&] { return !voice; });
  frames(1);
  EXPECT_EQ(object->Parent(), nullptr);
  EXPECT_EQ(object->sceneObject().scene(), engine->world().persistentScene());
  // A voice still parented to the cart would be destroyed here, and the pool could not lend it
  // again below.
  ink::destroy(cart);
  frames(1);
  EXPECT_EQ(audio->Play(tone(0.1)).Get(), object) << "the detached voice outlived its old parent";
}

TEST_F(VoicePlacement, AVoiceDestroyedWithItsParentIsSkipped) {
  ink::GameObject& cart = ink::GameObject::create("Cart");
  AudioObjectHandle voice =
      audio->PlayAtPosition(tone(1.0), {0, 0, 0}, AudioObjectType::SOUND_EFFECT, 0, false, &cart.transform());
  ink::destroy(cart);
  frames(2);
  EXPECT_FALSE(voice);
  EXPECT_TRUE(audio->Play(tone(0.1)));
  frames(20);
  // The destroyed voice never reaches the pool. The one counted is the replacement, whose 0.1 s
  // clip is over well within 20 frames.
  EXPECT_EQ(audio->PoolSize(), 1u);
}

TEST_F(VoicePlacement, VoicesOutliveASceneLoadUnlessAttachedToItsObjects) {
  writeContent("Scenes/Room.scene", R"({"objects": [{"name": "Cart"}]})");
  writeContent("Scenes/Hall.scene", R"({"objects": [{"name": "Floor"}]})");
  engine->scenes().loadScene("Room");
  frames(1);
  ink::GameObject* cart = ink::GameObject::find("Cart");
  ASSERT_NE(cart, nullptr);
  // Both voices loop endlessly, so neither can end by itself during the load. The difference is
  // the parent: the music has none, while the rattle hangs on the cart.
  AudioObjectHandle music = audio->Play(tone(0.5), AudioObjectType::MUSIC, -1);
  AudioObjectHandle rattle =
      audio->PlayAtPosition(tone(0.5), {0, 0, 0}, AudioObjectType::SOUND_EFFECT, -1, false, &cart->transform());
  engine->scenes().loadScene("Hall");
  frames(2);
  ASSERT_NE(ink::GameObject::find("Floor"), nullptr);
  EXPECT_TRUE(music && music.Source()->isPlaying());
  EXPECT_FALSE(rattle) << "destroyed with the cart";
  // The manager must still lend a working voice after losing one to the scene change.
  EXPECT_TRUE(audio->Play(tone(0.1)));
}

}  // namespace
