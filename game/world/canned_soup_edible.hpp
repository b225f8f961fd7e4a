#pragma once
// A can of soup the player eats: one of its eating sounds, and the can is gone.
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "game/world/interactable.hpp"

class CannedSoupEdible : public Interactable {
 public:
  // A clip of m_AudioClips picked at random, flat, once; none without clips.
  void PlayEatSound();

  template <class F>
  static void reflect(F& f) {
    Interactable::reflect(f);
    f.field("m_AudioClips", &CannedSoupEdible::m_AudioClips);
  }

 protected:
  void OnInteract() override;

 private:
  std::vector<ink::AssetPtr<ink::AudioClip>> m_AudioClips;
};
