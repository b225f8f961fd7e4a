/*
 * Builds tweens that read and write a material property by name. Each pair of accessors captures
 * the material's address and a pointer to an interned name, while the material itself is passed
 * along as the tween's target.
 */
#include "engine/render/tweens/material_tweens.hpp"

#include <set>
#include <string>

#include "engine/tween/tweens.hpp"

namespace ink::tween {

namespace {
// Property names live for the run, so a tween's accessors hold two pointers and never allocate.
const std::string& interned(std::string_view name) {
  // Set nodes do not move when others are added and nothing is erased, so the returned references
  // stay valid.
  static std::set<std::string, std::less<>> names;
  auto it = names.find(name);
  if (it == names.end()) it = names.emplace(name).first;
  return *it;
}
}  // namespace

Tween color(Material& material, const glm::vec4& color, float duration) {
  // The parameter named color hides the function, hence the qualified call.
  return tween::color(material, "_Color", color, duration);
}

Tween color(Material& material, std::string_view property, const glm::vec4& color, float duration) {
  Material* m = &material;
  // The interned copy outlives the caller's string_view, which may point at a temporary.
  const std::string* name = &interned(property);
  return to<glm::vec4>(
      material, [m, name] { return m->getColor(*name); }, [m, name](glm::vec4 c) { m->setColor(*name, c); }, color,
      duration);
}

Tween floatValue(Material& material, std::string_view property, float value, float duration) {
  Material* m = &material;
  const std::string* name = &interned(property);
  return to<float>(
      material, [m, name] { return m->getFloat(*name); }, [m, name](float v) { m->setFloat(*name, v); }, value,
      duration);
}

}  // namespace ink::tween
