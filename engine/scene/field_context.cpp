/*
 * Tracks where a reader stands in a file as stacks of object and field names, and turns that place
 * into text for errors, warnings and deferred references. Each push needs its matching pop once
 * that level is done.
 */
#include "engine/scene/field_context.hpp"

#include "engine/log/log.hpp"

namespace ink {

void LoadContext::pushObject(std::string name) { objects_.push_back(std::move(name)); }
void LoadContext::popObject() {
  if (!objects_.empty()) objects_.pop_back();
  // Clears a name left by a child, so later messages about the parent don't blame it.
  component_.clear();
}
void LoadContext::pushField(std::string_view name) { fields_.emplace_back(name); }
void LoadContext::popField() {
  if (!fields_.empty()) fields_.pop_back();
}

std::string LoadContext::where() const {
  std::string out = file_;
  if (!objects_.empty()) {
    out += ": object '";
    for (size_t i = 0; i < objects_.size(); ++i) out += (i ? "/" : "") + objects_[i];
    out += "'";
  }
  if (!component_.empty()) out += ", component '" + component_ + "'";
  if (!fields_.empty()) {
    out += ", field '";
    for (size_t i = 0; i < fields_.size(); ++i) {
      // Indexes join without a dot: "m_Items", "[2]", "m_Clip" become m_Items[2].m_Clip.
      const bool index = fields_[i].starts_with("[");
      out += (i && !index ? "." : "") + fields_[i];
    }
    out += "'";
  }
  return out;
}

void LoadContext::fail(std::string_view message) const { throw LoadError(where() + ": " + std::string(message)); }

void LoadContext::warn(std::string_view message) const { log::warning(where() + ": " + std::string(message)); }

void LoadContext::deferReference(std::string path, std::string component,
                                 std::function<bool(GameObject*, std::string_view)> resolve) {
  // The place is stored as text now because the stacks have moved on when references are resolved.
  pending_.push_back({std::move(path), std::move(component), where(), std::move(resolve)});
}

}  // namespace ink
