/*
 * Holds the radio's state: the chapter and the radio reference are scene fields, and the rest is
 * filled in at run time. Init sets the song key and achievement, InitOnComplete the clip, and the
 * interaction the audio handle. Song() exposes that handle, which is empty until the radio is
 * switched on and again once the song has ended.
 */
#pragma once
// A radio that plays a song when first switched on, for an achievement; once per scene load.
#include <string>

#include "engine/audio/audio_clip.hpp"
#include "engine/core/object.hpp"
#include "framework/core/qel_behaviour.hpp"
#include "game/achievements/achievement_name.hpp"
#include "game/audio/audio_object_handle.hpp"
#include "game/flow/chapters.hpp"
#include "game/world/interactable.hpp"

class RadioEasterEggController : public QEL::Core::QELBehaviour {
 public:
  static constexpr const char* CHAPTER_ONE_SONG = "Audio/EasterEggs/EasterEggTarnelDapploSong";
  static constexpr const char* CHAPTER_TWO_SONG = "Audio/EasterEggs/EasterEggOktaroQuillorbit";
  static constexpr float PULSE_SCALE = 1.01f;
  static constexpr float PULSE_SECONDS = 0.25f;

  const AudioObjectHandle& Song() const { return m_AudioObject; }

  void Init() override;
  void InitOnComplete() override;
  void OnDisposed() override;

  template <class F>
  static void reflect(F& f) {
    f.field("m_Chapter", &RadioEasterEggController::m_Chapter);
    f.field("m_Radio", &RadioEasterEggController::m_Radio);
  }

 private:
  void HandleRadioOnInteracted(Interactable& sender, const QEL::Core::EventArgs& args);
  void HandleSongOnComplete(AudioObject& sender, const QEL::Core::EventArgs& args);
  void StopPulse();

  Chapters m_Chapter = Chapters::ONE;
  ink::Ref<Interactable> m_Radio;
  // Empty means the chapter has no song, which keeps the radio from being wired up.
  std::string m_SongKey;
  AchievementName m_Achievement = AchievementName::CROONER_TUNER;
  ink::AssetPtr<ink::AudioClip> m_Song;
  AudioObjectHandle m_AudioObject;
};
