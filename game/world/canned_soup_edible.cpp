/*
 * Plays one random eating clip when the can is used, then disposes of it; without clips or an
 * audio manager it goes silently.
 */
#include "game/world/canned_soup_edible.hpp"

#include "framework/core/qel_extensions.hpp"
#include "game/audio/audio_manager.hpp"
#include "game/flow/game_manager.hpp"

void CannedSoupEdible::PlayEatSound() {
  if (m_AudioClips.empty()) return;
  if (AudioManager* audio = GameManager::Instance().AudioManager.get())
    audio->Play(QEL::Core::QELExtensions::RandomItem(m_AudioClips), AudioObjectType::SOUND_EFFECT, 0, false);
}

void CannedSoupEdible::OnInteract() {
  PlayEatSound();
  Dispose();
}
