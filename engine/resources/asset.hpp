#pragma once
// Base of every loadable resource (clips, textures, fonts, meshes, templates). Assets are shared: the resource
// store keeps each one for the run and fields hold them through AssetPtr.
#include <memory>
#include <string>

#include "engine/core/object.hpp"

namespace ink {

class Asset : public Object {
 public:
  // The resource path it was loaded from ("Audio/SFX/Door/SFX_Door_Open_01"), empty for assets made at run time.
  const std::string& path() const { return path_; }
  void setPath(std::string path) { path_ = std::move(path); }

 private:
  std::string path_;
};

template <class T>
using AssetPtr = std::shared_ptr<T>;

}  // namespace ink
