#pragma once
// An instrument of the recording studio: using it plays one of its notes at random where it stands, bounces its body
// for a tenth of a second (uses are ignored meanwhile) and tells the music puzzle which instrument was played.
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "engine/core/object.hpp"
#include "engine/tween/tween.hpp"
#include "game/world/instrument_type.hpp"
#include "game/world/interactable.hpp"

class InteractableMusicalInstrument : public Interactable {
 public:
  static constexpr float BOUNCE_SCALE = 1.025f;
  static constexpr float BOUNCE_HALF_SECONDS = 0.05f;

  // Raised before OnInteracted.
  QEL::Core::Event<InteractableMusicalInstrument> OnNotePlayed;

  ::InstrumentType InstrumentType() const { return m_InstrumentType; }
  // The notes' folder of a type; empty for COUNT and unknown values.
  static std::string_view NotesFolder(::InstrumentType type);
  static const std::vector<ink::AssetPtr<ink::AudioClip>>& GetAudioClips(std::string_view assetKey);

  void PlayMusicalNote();
  // The bounce has ended: usable again, whatever a script set meanwhile.
  void HandleInstrumentAudioObjectOnComplete();
  const std::vector<ink::AssetPtr<ink::AudioClip>>& Notes() const { return m_InstrumentNotes; }

  void Init() override;
  void OnDisposed() override;

  template <class F>
  static void reflect(F& f) {
    Interactable::reflect(f);
    f.field("m_Instrument", &InteractableMusicalInstrument::m_Instrument);
    f.field("m_InstrumentType", &InteractableMusicalInstrument::m_InstrumentType);
  }

 protected:
  void OnInteract() override;

 private:
  ink::Transform& Body();

  ink::Ref<ink::Transform> m_Instrument;
  ::InstrumentType m_InstrumentType = ::InstrumentType::BANJO;
  std::vector<ink::AssetPtr<ink::AudioClip>> m_InstrumentNotes;
};
