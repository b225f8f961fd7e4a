// puddles.json: a puddle only releases Searchers while its eye sees the player within its range, so a stage that
// waits for a puddle to be exhausted never ends unless the route passes in sight of it.
//   { "spawner": "SearcherSpawnController", "eye": "m_SpawnerEye", "range": "m_EyeDistance", "height": 1.0,
//     "waitedFor": [ { "component": "...", "fields": ["m_InitialSearcherSpawner", "m_SearcherSpawners[]"] } ] }
#include "tools/levelgen/check/level_queries.hpp"

namespace levelgen {

namespace {

// Copies its table into members when built, then follows the waiting fields of each level to their
// puddles. The defaults are kept by reference, so they must outlive the rule.
class SightRule : public Rule {
 public:
  SightRule(const RecipeNode& table, const FieldDefaults& defaults) : defaults_(defaults) {
    table.onlyKeys({"spawner", "eye", "range", "height", "waitedFor", "comment"});
    spawner_ = table.text("spawner");
    eye_ = table.text("eye");
    range_ = table.text("range");
    height_ = float(table.numberIn("height", 0, 3, 1.0));
    RecipeNode list = table.at("waitedFor");
    for (size_t i = 0; i < list.size(); ++i) {
      list.at(i).onlyKeys({"component", "fields", "comment"});
      waited_.emplace_back(list.at(i).text("component"), readStrings(list.at(i), "fields"));
    }
  }

  void check(const RuleContext& c) const override {
    // A puddle named by two waiting fields is tested for both, so it can be reported twice, each
    // time with its own reason.
    for (const auto& [type, fs] : waited_)
      for (const auto& [owner, comp] : c.tree.withComponent(type))
        for (const std::string& f : fs)
          for (TreeNode* puddle : c.tree.targets(*comp, f)) checkPuddle(c, *puddle, type + "." + f);
  }

  void fields(std::vector<std::pair<std::string, std::string>>& out) const override {
    out.emplace_back(spawner_, eye_);
    out.emplace_back(spawner_, range_);
    for (const auto& [type, fs] : waited_)
      for (const std::string& f : fs) out.emplace_back(type, headField(f));
  }

 private:
  void checkPuddle(const RuleContext& c, const TreeNode& puddle, const std::string& why) const {
    const TreeComponent* spawner = puddle.component(spawner_);
    // A target without the spawner component is not a puddle, so it is passed over without a
    // finding.
    if (!spawner) return;
    const auto eyes = c.tree.targets(*spawner, eye_);
    // Only the first eye counts; when the field resolves to no node, the puddle's own position
    // stands in.
    const glm::vec3 eye = eyes.empty() ? puddle.worldPosition() : eyes.front()->worldPosition();
    const nlohmann::json r = defaults_.value(*spawner, range_);
    // A range that is not a number falls back to 10.
    const float range = r.is_number() ? r.get<float>() : 10.0f;
    // One good route point is enough. Only the listed points are tried, not the stretches between
    // them, and an empty route ends in the finding.
    for (const glm::vec3& p : c.generated.route) {
      const glm::vec3 chest = p + glm::vec3(0, height_, 0);
      // With height 1, route point (0,0,0) gives chest (0,1,0); an eye at (6,1,8) is 10 away and
      // still passes a range of 10. The distance test comes first, so lines are traced only for
      // points in range.
      if (glm::distance(chest, eye) <= range && clearLine(c.generated.geometry, eye, chest)) return;
    }
    c.add(puddle, "puddle-sight", "no route point is in sight of its eye within " + std::to_string(int(range)) +
                                      " m, and " + why + " waits for it to be exhausted");
  }

  const FieldDefaults& defaults_;
  std::string spawner_, eye_, range_;
  float height_ = 1.0f;
  std::vector<std::pair<std::string, std::vector<std::string>>> waited_;
};

}  // namespace

std::unique_ptr<Rule> makeSightRule(const RecipeNode& table, const FieldDefaults& defaults) {
  return std::make_unique<SightRule>(table, defaults);
}

}  // namespace levelgen
