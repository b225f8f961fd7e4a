// Sources and listeners named in scene files, with clips by resource path, and their copies.
#include <sndfile.h>

#include "engine/resources/resources.hpp"
#include "engine/scene/scene_manager.hpp"
#include "tests/engine/audio/audio_fixture.hpp"

namespace ink::test {
namespace {

class SceneAudio : public AudioTest {};

// The boiler is 6 units from the player at the origin. Linear roll-off from 1 to 11 gives (11 - 6)
// / 10 = 0.5, and with volume 0.5 the gain is 0.25.
constexpr const char* kCellar = R"({
  "objects": [
    { "name": "Player", "components": [ { "type": "AudioListener" } ] },
    { "name": "Boiler", "position": [0, 0, 6], "components": [ {
        "type": "AudioSource", "clip": "Audio/SFX/Hum", "loop": true, "volume": 0.5, "spatialBlend": 1,
        "rolloffMode": "Linear", "minDistance": 1, "maxDistance": 11, "priority": 107 } ] }
  ] })";

TEST_F(SceneAudio, SceneSourcePlaysOnAwakeWithItsSettingsAndCopiesPlayToo) {
  // The clip must exist before the scene that names it is loaded. It lasts 0.1 s, which is enough
  // because the source loops.
  writeSoundFile(content / "Audio/SFX/Hum.wav", tone(800, 1, 8000), 1, 8000, SF_FORMAT_WAV | SF_FORMAT_PCM_16);
  writeContent("Scenes/Cellar.scene", kCellar);
  engine->scenes().loadSceneImmediately("Cellar");
  GameObject* boiler = GameObject::find("Boiler");
  ASSERT_NE(boiler, nullptr);
  AudioSource* source = boiler->getComponent<AudioSource>();
  ASSERT_NE(source, nullptr);
  ASSERT_TRUE(source->clip());
  EXPECT_EQ(source->clip()->path(), "Audio/SFX/Hum");
  EXPECT_EQ(source->priority(), 107);
  EXPECT_TRUE(source->isPlaying());
  frames(1);
  EXPECT_NEAR(heard().gainOf(*source), 0.25f, 1e-5f) << "volume 0.5 × linear roll-off half way";

  // Instantiating a component copies its whole object and returns the matching component of the
  // copy.
  AudioSource& copy = instantiate(*source);
  copy.transform().setPosition({0, 0, 1});
  frames(1);
  EXPECT_TRUE(copy.isPlaying());
  EXPECT_EQ(copy.clip(), source->clip());
  // At distance 1, the minimum, there is no attenuation, so the volume of 0.5 is what remains.
  EXPECT_NEAR(heard().gainOf(copy), 0.5f, 1e-5f);
  EXPECT_EQ(log.count(LogLevel::Error), 0);
}

}  // namespace
}  // namespace ink::test
