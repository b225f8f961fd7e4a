#pragma once
// Addresses one sprite inside a sprite sheet.
#include <memory>
#include <string>

#include "framework/core/qel_abstract_disposable.hpp"

namespace QEL::Core {

class SpriteLookupDataVO : public QELAbstractDisposable {
 public:
  std::string Lookup;  // sheet path
  std::string Sprite;  // sprite name in the sheet
  static std::shared_ptr<SpriteLookupDataVO> Create(std::string lookup, std::string sprite) {
    auto vo = std::make_shared<SpriteLookupDataVO>();
    vo->Lookup = std::move(lookup);
    vo->Sprite = std::move(sprite);
    return vo;
  }
};

}  // namespace QEL::Core
