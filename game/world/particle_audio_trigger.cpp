/*
 * Turns a trigger report into sound, one overlapping shot per entered particle, from any system
 * when m_Particles is unset.
 */
#include "game/world/particle_audio_trigger.hpp"

void ParticleAudioTrigger::onParticleTrigger(const ink::ParticleTriggerReport& report) {
  ink::AudioSource* source = m_AudioSource.get();
  if (!source || !source->clip() || report.entered <= 0) return;
  if (m_Particles && report.particleSystem != m_Particles.get()) return;
  for (int i = 0; i < report.entered; ++i) source->playOneShot(source->clip());
}
