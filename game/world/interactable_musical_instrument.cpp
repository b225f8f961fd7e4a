/*
 * Adds a random note and a short bounce to the use of an Interactable. Init loads the clips for
 * the instrument's type; OnInteract, reached through Interact, plays one and raises OnNotePlayed.
 * m_Active is the lock between uses: PlayMusicalNote clears it and the end of the bounce sets it
 * again.
 */
#include "game/world/interactable_musical_instrument.hpp"

#include "engine/core/transform.hpp"
#include "engine/tween/transform_tweens.hpp"
#include "engine/tween/tweens.hpp"
#include "framework/core/qel_extensions.hpp"
#include "game/audio/audio_manager.hpp"
#include "game/flow/game_manager.hpp"
#include "game/world/prop_motion.hpp"

std::string_view InteractableMusicalInstrument::NotesFolder(::InstrumentType type) {
  switch (type) {
    case ::InstrumentType::BANJO: return "Audio/SFX/Instruments/Banjo";
    case ::InstrumentType::DRUM: return "Audio/SFX/Instruments/Drum";
    case ::InstrumentType::BASS_FIDDLE: return "Audio/SFX/Instruments/BassFiddle";
    case ::InstrumentType::VIOLIN: return "Audio/SFX/Instruments/Violin";
    case ::InstrumentType::PIANO: return "Audio/SFX/Instruments/Piano";
    case ::InstrumentType::COUNT: break;
  }
  return {};
}

const std::vector<ink::AssetPtr<ink::AudioClip>>& InteractableMusicalInstrument::GetAudioClips(std::string_view assetKey) {
  return GameManager::Instance().GetAudioClips(assetKey);
}

void InteractableMusicalInstrument::Init() {
  Interactable::Init();
  PropMotion::Require(m_Instrument, *this, "m_Instrument");
  const std::string_view folder = NotesFolder(m_InstrumentType);
  // A type without a folder leaves the list empty; such an instrument still bounces and raises its
  // event, but makes no sound.
  if (!folder.empty()) m_InstrumentNotes = GetAudioClips(folder);
}

ink::Transform& InteractableMusicalInstrument::Body() { return m_Instrument ? *m_Instrument : node(); }

void InteractableMusicalInstrument::OnInteract() {
  PlayMusicalNote();
  QEL::Core::QELExtensions::Send(OnNotePlayed, *this);
}

void InteractableMusicalInstrument::PlayMusicalNote() {
  // Written directly instead of through SetActive; when the call comes from Interact,
  // ExitHighlight has already begun the fade back.
  m_Active = false;
  ink::Transform& body = Body();
  ink::tween::killTarget(body);
  // A bounce cut short leaves the body between sizes, and the next one would then return to that
  // size instead of 1.
  body.setLocalScale(glm::vec3(1.0f));
  // Two yoyo loops of 0.05 seconds take the scale from 1 to 1.025 and back, so the lock lasts 0.1
  // seconds. The tween is set up before the test for notes because its completion is what unlocks
  // the instrument.
  ink::tween::scale(body, BOUNCE_SCALE, BOUNCE_HALF_SECONDS)
      .setEase(ink::Ease::InOutQuad)
      .setLoops(2, ink::LoopType::Yoyo)
      .onComplete([this] { HandleInstrumentAudioObjectOnComplete(); });
  if (m_InstrumentNotes.empty()) return;
  if (AudioManager* audio = GameManager::Instance().AudioManager.get())
    audio->PlayAtPosition(QEL::Core::QELExtensions::RandomItem(m_InstrumentNotes), node().position(),
                          AudioObjectType::SOUND_EFFECT, 0, false);
}

void InteractableMusicalInstrument::HandleInstrumentAudioObjectOnComplete() { m_Active = true; }

void InteractableMusicalInstrument::OnDisposed() {
  // The bounce's completion callback captures this, so the tween has to be stopped before the
  // instrument goes away.
  ink::tween::killTarget(Body());
  m_InstrumentNotes.clear();
  OnNotePlayed.Clear();
  Interactable::OnDisposed();
}
