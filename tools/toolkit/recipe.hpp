#pragma once
// Reading recipe files: typed field access where every problem names the file and the exact field.
#include <filesystem>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

namespace ink::tools {

// What a generator reports when a recipe cannot be used: "<file>: field '<pointer>': <problem>".
class RecipeError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class RecipeNode;

// `text` in double quotes, for messages. (Built by appending: "literal" + std::string trips a GCC 12 -Wrestrict
// false positive in release builds.)
std::string inQuotes(std::string_view text);

// A parsed recipe file. Nodes borrow from it, so it outlives them.
class RecipeDocument {
 public:
  static RecipeDocument load(const std::filesystem::path& file);
  static RecipeDocument parse(std::string_view text, std::string name);
  RecipeNode root() const;
  const std::filesystem::path& file() const { return file_; }
  // The folder that relative paths inside the recipe are resolved against.
  std::filesystem::path folder() const { return file_.parent_path(); }

 private:
  RecipeDocument(std::filesystem::path file, nlohmann::json json) : file_(std::move(file)), json_(std::move(json)) {}
  std::filesystem::path file_;
  nlohmann::json json_;
};

// A value inside a recipe, with its JSON pointer for messages.
class RecipeNode {
 public:
  RecipeNode(const nlohmann::json& value, const std::filesystem::path& file, std::string pointer)
      : value_(&value), file_(&file), pointer_(std::move(pointer)) {}

  bool has(std::string_view key) const;
  RecipeNode at(std::string_view key) const;  // required member
  RecipeNode at(size_t index) const;          // required element
  size_t size() const;                        // elements of an array (error when not an array)
  std::vector<std::string> keys() const;      // members of an object, in name order

  double number() const;
  double number(std::string_view key) const;
  double number(std::string_view key, double fallback) const;
  // A number inside [min, max]; the error gives the allowed range.
  double numberIn(std::string_view key, double min, double max, double fallback) const;
  double numberIn(std::string_view key, double min, double max) const;
  int64_t integer(std::string_view key, int64_t fallback) const;
  std::string text() const;
  std::string text(std::string_view key) const;
  std::string text(std::string_view key, std::string_view fallback) const;
  bool flag(std::string_view key, bool fallback) const;
  // One of a fixed set of words.
  std::string choice(std::string_view key, std::initializer_list<std::string_view> options,
                     std::string_view fallback) const;

  // The value as parsed, for content passed through untouched.
  const nlohmann::json& json() const { return *value_; }
  bool isObject() const { return value_->is_object(); }
  bool isArray() const { return value_->is_array(); }
  bool isNumber() const { return value_->is_number(); }
  bool isString() const { return value_->is_string(); }
  // Rejects members outside `known`, so a misspelt field is an error rather than silently ignored.
  void onlyKeys(const std::vector<std::string_view>& known) const;
  void requireObject() const;

  [[noreturn]] void fail(std::string_view problem) const;
  [[noreturn]] void fail(std::string_view key, std::string_view problem) const;
  const std::string& pointer() const { return pointer_; }
  const std::filesystem::path& file() const { return *file_; }

 private:
  std::string childPointer(std::string_view key) const;
  const nlohmann::json* value_;
  const std::filesystem::path* file_;
  std::string pointer_;
};

}  // namespace ink::tools
