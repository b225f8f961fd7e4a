#pragma once
// An engine on the null audio backend with a fresh hub, its asset manager, the shipped voice template and the
// audio manager built as the boot builds it. Clips are generated tones.
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/audio/audio_system.hpp"
#include "engine/audio/null_backend.hpp"
#include "game/audio/audio_manager.hpp"
#include "engine/core/world.hpp"
#include "tests/support/engine_fixture.hpp"

class GameAudioTest : public ink::test::EngineTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // A mono tone of `seconds` at 8 kHz, built from sample data.
  static ink::AssetPtr<ink::AudioClip> tone(double seconds, int frequency = 8000);
  // Writes a tone as a WAV file at a resource path (no extension) under the content folder.
  void writeToneFile(const std::string& resourcePath, double seconds);
  // Copies the game's own clip at a resource path into the content folder.
  void useShippedClip(const std::string& resourcePath);
  // Runs frames until `done` holds (at most `limit`); the number of frames run.
  template <class Done>
  int framesUntil(Done done, int limit = 1000) {
    int n = 0;
    while (!done() && n < limit) {
      frames(1);
      ++n;
    }
    return n;
  }
  // Every voice lent now, as (voice, generation).
  std::vector<std::pair<AudioObject*, uint32_t>> lentVoices() const;
  ink::NullAudioBackend& heard() {
    return dynamic_cast<ink::NullAudioBackend&>(engine->service<ink::AudioSystem>().backend());
  }

  AudioManager* audio = nullptr;
};

// Counts completions of voices.
struct CompletionCounter {
  int count = 0;
  std::vector<AudioObject*> senders;
  void HandleVoiceOnComplete(AudioObject& sender, const QEL::Core::EventArgs&) {
    ++count;
    senders.push_back(&sender);
  }
};
