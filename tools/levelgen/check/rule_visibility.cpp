// visibility.json: code that asks whether a renderer is seen waits forever if it sits on a layer the game camera
// leaves out.
//   { "camera": "MainCamera", "renderers": [ { "component": "...", "field": "m_InkMachineMeshRenderer" } ] }
#include <charconv>

#include "engine/core/layers.hpp"
#include "tools/levelgen/check/rule.hpp"

namespace levelgen {

namespace {

// Accepts a number written as text or a layer name: "8" gives 8, while "Default" or the
// out-of-range "40" goes to the name lookup.
int layerIndex(const std::string& s) {
  int v = -1;
  if (std::from_chars(s.data(), s.data() + s.size(), v).ec == std::errc() && v >= 0 && v < 32) return v;
  return ink::layers::nameToLayer(s);
}

// Turns the forms a culling mask can take into one bit per layer. {"except": [8, 9]} sets bits 8
// and 9, 0x300, and inverts them to 0xfffffcff. An integer is taken as the mask itself, so -1
// means all layers. Other shapes give 0, which draws nothing.
uint32_t maskOf(const nlohmann::json& m) {
  if (m.is_null()) return 0xffffffffu;  // a camera draws everything unless told
  if (m.is_number_integer()) return m.get<uint32_t>();
  auto bit = [](const nlohmann::json& e) {
    const int l = e.is_number_integer() ? e.get<int>() : e.is_string() ? layerIndex(e.get<std::string>()) : -1;
    // The range test keeps the shift defined; a layer that cannot be found adds no bit.
    return l >= 0 && l < 32 ? 1u << l : 0u;
  };
  if (m.is_string()) {
    // These two words are masks, not layers, so they must be caught before the layer lookup below.
    if (m == "Everything") return 0xffffffffu;
    if (m == "Nothing") return 0;
    return bit(m);
  }
  // The excluded part goes through the same function, so it may be a name, a number or a list.
  if (m.is_object() && m.contains("except")) return ~maskOf(m["except"]);
  uint32_t out = 0;
  if (m.is_array())
    for (const auto& e : m) out |= bit(e);
  return out;
}

class VisibilityRule : public Rule {
 public:
  explicit VisibilityRule(const RecipeNode& table) {
    table.onlyKeys({"camera", "renderers", "comment"});
    cameraTag_ = table.text("camera", "MainCamera");
    RecipeNode list = table.at("renderers");
    for (size_t i = 0; i < list.size(); ++i) {
      list.at(i).onlyKeys({"component", "field", "comment"});
      renderers_.emplace_back(list.at(i).text("component"), list.at(i).text("field"));
    }
  }

  void check(const RuleContext& c) const override {
    const TreeNode* camera = nullptr;
    const TreeComponent* cam = nullptr;
    // The loop does not stop at a match, so the last camera in scene order with the tag is used.
    for (const auto& [n, comp] : c.tree.withComponent("Camera"))
      if (n->tag == cameraTag_) {
        camera = n;
        cam = comp;
      }
    if (!camera) return;  // a level without the player has no camera to ask
    auto it = cam->fields.find("cullingMask");
    // A camera without the field passes null on, which maskOf reads as all layers.
    const uint32_t mask = maskOf(it == cam->fields.end() ? nlohmann::json() : *it);
    for (const auto& [type, field] : renderers_)
      for (const auto& [owner, comp] : c.tree.withComponent(type))
        for (TreeNode* r : c.tree.targets(*comp, field)) {
          // The tree keeps a numeric layer as text, which layerIndex turns back into a number.
          const int layer = layerIndex(r->layer);
          // With mask 0xfffffeff, layer 8 is reported and layer 0 passes. A negative index must be
          // ruled out before the shift, and counts as not drawn.
          if (layer >= 0 && (mask >> layer) & 1u) continue;
          c.add(*r, "camera-layer", type + "." + field + " is on the layer \"" + r->layer +
                                        "\", which the game camera does not draw, so it is never seen");
        }
  }

  void fields(std::vector<std::pair<std::string, std::string>>& out) const override {
    for (const auto& [type, field] : renderers_) out.emplace_back(type, headField(field));
  }

 private:
  std::string cameraTag_;
  std::vector<std::pair<std::string, std::string>> renderers_;
};

}  // namespace

std::unique_ptr<Rule> makeVisibilityRule(const RecipeNode& table) { return std::make_unique<VisibilityRule>(table); }

}  // namespace levelgen
