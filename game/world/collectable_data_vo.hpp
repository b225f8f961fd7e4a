#pragma once
// What the collectable pop-up shows: the pick-up sound (empty for none) and the item's picture in a sprite sheet.
#include <memory>
#include <string>

#include "framework/core/qel_abstract_disposable.hpp"
#include "framework/core/sprite_lookup_data_vo.hpp"

class CollectableDataVO : public QEL::Core::QELAbstractDisposable {
 public:
  std::string ClipKey;
  std::shared_ptr<QEL::Core::SpriteLookupDataVO> SpriteLookup;

  CollectableDataVO(std::string audioClip, std::string lookup, std::string sprite)
      : ClipKey(std::move(audioClip)),
        SpriteLookup(QEL::Core::SpriteLookupDataVO::Create(std::move(lookup), std::move(sprite))) {}

  static std::shared_ptr<CollectableDataVO> Create(std::string audioClip, std::string lookup, std::string sprite) {
    return std::make_shared<CollectableDataVO>(std::move(audioClip), std::move(lookup), std::move(sprite));
  }

  void OnDisposed() override {
    if (SpriteLookup) SpriteLookup->Dispose();
  }
};
