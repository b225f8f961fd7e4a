#pragma once
// Drips that sound where they land: each particle of its system that enters a trigger volume plays the audio
// source's clip once, over any still ringing.
#include "engine/audio/audio_source.hpp"
#include "engine/core/component.hpp"
#include "engine/core/object.hpp"
#include "engine/physics/contact_listeners.hpp"
#include "engine/render/particle_system.hpp"

class ParticleAudioTrigger : public ink::Behaviour, public ink::ParticleTriggerListener {
 public:
  void onParticleTrigger(const ink::ParticleTriggerReport& report) override;

  template <class F>
  static void reflect(F& f) {
    f.field("m_Particles", &ParticleAudioTrigger::m_Particles);
    f.field("m_AudioSource", &ParticleAudioTrigger::m_AudioSource);
  }

 private:
  ink::Ref<ink::ParticleSystem> m_Particles;
  ink::Ref<ink::AudioSource> m_AudioSource;
};
