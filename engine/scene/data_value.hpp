#pragma once
// Read-only view of one value of a scene or template file, so field codecs need not include the JSON library.
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace ink {

class DataValue {
 public:
  explicit DataValue(const nlohmann::json& value) : value_(&value) {}

  bool isNull() const;
  bool isBool() const;
  bool isNumber() const;
  bool isInteger() const;
  bool isString() const;
  bool isArray() const;
  bool isObject() const;
  // "number", "string", "array", ... for error messages.
  std::string kindName() const;

  bool asBool() const;
  double asNumber() const;
  long long asInteger() const;
  std::string asString() const;

  std::size_t size() const;  // elements of an array, members of an object
  DataValue at(std::size_t index) const;
  std::optional<DataValue> find(std::string_view key) const;
  void forEachMember(const std::function<void(std::string_view key, DataValue value)>& visit) const;

  const nlohmann::json& json() const { return *value_; }

 private:
  const nlohmann::json* value_;
};

}  // namespace ink
