/*
 * Ties a surface type to its list of clips in one shared object, filled in a single step by Create
 * and emptied on disposal.
 */
#pragma once
// The clips one surface's footsteps choose from.
#include <memory>
#include <vector>

#include "engine/audio/audio_clip.hpp"
#include "framework/core/qel_abstract_disposable.hpp"
#include "game/player/footstep_types.hpp"

class FootstepsDataVO : public QEL::Core::QELAbstractDisposable {
 public:
  FootstepTypes Type = FootstepTypes::NONE;
  std::vector<ink::AssetPtr<ink::AudioClip>> Clips;

  static std::shared_ptr<FootstepsDataVO> Create(FootstepTypes type, std::vector<ink::AssetPtr<ink::AudioClip>> clips) {
    auto vo = std::make_shared<FootstepsDataVO>();
    vo->Type = type;
    vo->Clips = std::move(clips);
    return vo;
  }
  // Only the list is emptied; Type keeps its value.
  void OnDisposed() override { Clips.clear(); }
};
