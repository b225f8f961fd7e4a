#pragma once
// A template asset: a stored object tree that copies are made from (UI screens, pooled voices, enemies...).
#include <memory>
#include <string_view>

#include "engine/core/game_object.hpp"
#include "engine/resources/asset.hpp"

namespace ink {

class Template final : public Asset {
 public:
  explicit Template(GameObject& root) : root_(&root) {}
  ~Template() override;
  // The stored root; copy it with instantiate(). Its objects never run their lifecycle.
  GameObject* root() const { return root_.get(); }

 private:
  Ref<GameObject> root_;
};

// The template at `path`: a template file, or the node tree a model file brings (its template sub-asset). Null,
// with the resource store's error when nothing is there, when neither is.
std::shared_ptr<Template> loadTemplate(std::string_view path);

}  // namespace ink
