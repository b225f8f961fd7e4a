#pragma once
// A test-scene helper: T plays every test clip in order as queued dialogue, Y plays the second one as queued
// dialogue at the world origin.
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/core/component.hpp"
#include "engine/core/object.hpp"

namespace ink {
class GameObject;
}

class PlayerTestScene : public ink::Behaviour {
 public:
  // Authoring reference only; nothing reads it.
  ink::Ref<ink::GameObject> PlayerController;
  std::vector<ink::AssetPtr<ink::AudioClip>> audioTest;

  void update() override;

  template <class F>
  static void reflect(F& f) {
    f.field("PlayerController", &PlayerTestScene::PlayerController);
    f.field("audioTest", &PlayerTestScene::audioTest);
  }
};
