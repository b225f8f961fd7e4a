/*
 * Parses a recipe's JSON and hands out light nodes, each pairing a borrowed value with its JSON
 * pointer. A read starts at root(), steps through at(), which extends the pointer, and ends in a
 * typed getter; a mismatch goes to fail(), which throws RecipeError with the file and pointer.
 * Overloads with a fallback use it only when the key is absent, so a present value of the wrong
 * type is still an error.
 */
#include "tools/toolkit/recipe.hpp"

#include <algorithm>
#include <cmath>
#include <sstream>

#include "engine/io/atomic_file.hpp"

namespace ink::tools {

namespace {

std::string describe(const nlohmann::json& value) {
  switch (value.type()) {
    case nlohmann::json::value_t::null: return "null";
    case nlohmann::json::value_t::boolean: return "a boolean";
    case nlohmann::json::value_t::string: return "a string";
    case nlohmann::json::value_t::array: return "an array";
    case nlohmann::json::value_t::object: return "an object";
    // Signed, unsigned and floating-point values are separate types in the library; all three land
    // here.
    default: return "a number";
  }
}

std::string formatNumber(double value) {
  std::ostringstream out;
  // Default stream precision is six significant digits, so 0.25 prints as is but 1234567 prints as
  // 1.23457e+06.
  out << value;
  return out.str();
}

}  // namespace

std::string inQuotes(std::string_view text) {
  std::string out;
  out.reserve(text.size() + 2);
  out += '"';
  out += text;
  out += '"';
  return out;
}

RecipeDocument RecipeDocument::load(const std::filesystem::path& file) {
  auto text = readWholeFile(file);
  if (!text) throw RecipeError(file.string() + ": cannot read the file");
  return parse(*text, file.string());
}

RecipeDocument RecipeDocument::parse(std::string_view text, std::string name) {
  // The third argument turns exceptions off, so bad text yields a discarded value, tested below.
  nlohmann::json json = nlohmann::json::parse(text, nullptr, false, true);  // `//` and `/* */` comments allowed
  if (json.is_discarded()) {
    // Parse again with exceptions only to learn where it broke.
    try {
      json = nlohmann::json::parse(text, nullptr, true, true);
    } catch (const nlohmann::json::parse_error& e) {
      std::string what = e.what();
      // Drops the library's bracketed exception id in front of the message, keeping the part with
      // the position.
      auto at = what.find("parse error");
      throw RecipeError(name + ": not valid JSON: " + (at == std::string::npos ? what : what.substr(at)));
    }
  }
  RecipeDocument doc(std::filesystem::path(std::move(name)), std::move(json));
  // Every returned document therefore has an object at the top, and callers can look up members on
  // root() directly.
  doc.root().requireObject();
  return doc;
}

// The node points at this document's own members, so moving or destroying the document leaves it
// dangling.
RecipeNode RecipeDocument::root() const { return RecipeNode(json_, file_, ""); }

// Escapes as JSON Pointer requires, so a slash inside a key is not taken for a level: key "a/b"
// under "/x" gives "/x/a~1b".
std::string RecipeNode::childPointer(std::string_view key) const {
  std::string out = pointer_ + "/";
  for (char c : key) out += c == '~' ? std::string("~0") : c == '/' ? std::string("~1") : std::string(1, c);
  return out;
}

void RecipeNode::fail(std::string_view problem) const {
  // The root's pointer is empty; otherwise the leading slash is dropped, so "/layers/0/gain" is
  // reported as 'layers/0/gain'.
  std::string where = pointer_.empty() ? "top level" : "field '" + pointer_.substr(1) + "'";
  throw RecipeError(file_->string() + ": " + where + ": " + std::string(problem));
}

void RecipeNode::fail(std::string_view key, std::string_view problem) const {
  // The member may not exist, so the temporary node borrows the parent's value; only its pointer
  // matters for the message.
  RecipeNode(*value_, *file_, childPointer(key)).fail(problem);
}

void RecipeNode::requireObject() const {
  if (!value_->is_object()) fail("expected an object, found " + describe(*value_));
}

bool RecipeNode::has(std::string_view key) const {
  // A member set to null counts as present, so the fallback getters report it as a wrong type
  // instead of using the fallback. On a non-object the answer is false, not an error.
  return value_->is_object() && value_->contains(key);
}

RecipeNode RecipeNode::at(std::string_view key) const {
  requireObject();
  auto it = value_->find(key);
  if (it == value_->end()) fail(key, "missing (required)");
  return RecipeNode(*it, *file_, childPointer(key));
}

RecipeNode RecipeNode::at(size_t index) const {
  if (!value_->is_array()) fail("expected an array, found " + describe(*value_));
  // Names the smallest length that would do: index 2 in a two-element array asks for at least 3
  // elements.
  if (index >= value_->size()) fail("expected at least " + std::to_string(index + 1) + " elements");
  return RecipeNode((*value_)[index], *file_, pointer_ + "/" + std::to_string(index));
}

size_t RecipeNode::size() const {
  if (!value_->is_array()) fail("expected an array, found " + describe(*value_));
  return value_->size();
}

std::vector<std::string> RecipeNode::keys() const {
  requireObject();
  std::vector<std::string> out;
  for (const auto& item : value_->items()) out.push_back(item.key());
  std::sort(out.begin(), out.end());
  return out;
}

double RecipeNode::number() const {
  if (!value_->is_number()) fail("expected a number, found " + describe(*value_));
  double v = value_->get<double>();
  if (!std::isfinite(v)) fail("expected a finite number");
  return v;
}

double RecipeNode::number(std::string_view key) const { return at(key).number(); }

double RecipeNode::number(std::string_view key, double fallback) const {
  return has(key) ? number(key) : fallback;
}

double RecipeNode::numberIn(std::string_view key, double min, double max) const {
  double v = number(key);
  if (v < min || v > max)
    fail(key, "must be between " + formatNumber(min) + " and " + formatNumber(max) + ", found " + formatNumber(v));
  return v;
}

double RecipeNode::numberIn(std::string_view key, double min, double max, double fallback) const {
  // The fallback is returned as given, without the range check.
  return has(key) ? numberIn(key, min, max) : fallback;
}

int64_t RecipeNode::integer(std::string_view key, int64_t fallback) const {
  if (!has(key)) return fallback;
  double v = number(key);
  // 2.0 is accepted and 2.5 is not. The limit lies just under 2^53, up to which a double holds
  // every whole number exactly, and well inside int64_t, so the cast cannot overflow.
  if (v != std::floor(v) || std::fabs(v) > 9.0e15) fail(key, "expected a whole number, found " + formatNumber(v));
  return static_cast<int64_t>(v);
}

std::string RecipeNode::text() const {
  if (!value_->is_string()) fail("expected a string, found " + describe(*value_));
  return value_->get<std::string>();
}

std::string RecipeNode::text(std::string_view key) const { return at(key).text(); }

std::string RecipeNode::text(std::string_view key, std::string_view fallback) const {
  return has(key) ? text(key) : std::string(fallback);
}

bool RecipeNode::flag(std::string_view key, bool fallback) const {
  if (!has(key)) return fallback;
  RecipeNode node = at(key);
  if (!node.value_->is_boolean()) node.fail("expected true or false, found " + describe(*node.value_));
  return node.value_->get<bool>();
}

std::string RecipeNode::choice(std::string_view key, std::initializer_list<std::string_view> options,
                               std::string_view fallback) const {
  // The fallback goes through the same comparison, so it has to be one of the options or an absent
  // field fails too.
  std::string word = text(key, fallback);
  for (auto option : options)
    if (word == option) return word;
  std::string list;
  for (auto option : options) list += (list.empty() ? "" : ", ") + std::string(option);
  fail(key, "unknown value \"" + word + "\" (expected one of: " + list + ")");
}

void RecipeNode::onlyKeys(const std::vector<std::string_view>& known) const {
  requireObject();
  for (const auto& item : value_->items()) {
    // Stops at the first unknown member, since fail() throws; the others show up only once that
    // one is corrected.
    if (std::find(known.begin(), known.end(), item.key()) != known.end()) continue;
    std::string list;
    for (auto k : known) list += (list.empty() ? "" : ", ") + std::string(k);
    fail(item.key(), "unknown field (known here: " + list + ")");
  }
}

}  // namespace ink::tools
