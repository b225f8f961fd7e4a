/*
 * Forwards to nlohmann::json, keeping that library's full header out of the code that reads
 * fields. Views hold a pointer into the parsed document, which must outlive them.
 */
#include "engine/scene/data_value.hpp"

#include <nlohmann/json.hpp>

namespace ink {

bool DataValue::isNull() const { return value_->is_null(); }
bool DataValue::isBool() const { return value_->is_boolean(); }
bool DataValue::isNumber() const { return value_->is_number(); }
bool DataValue::isInteger() const { return value_->is_number_integer(); }
bool DataValue::isString() const { return value_->is_string(); }
bool DataValue::isArray() const { return value_->is_array(); }
bool DataValue::isObject() const { return value_->is_object(); }
std::string DataValue::kindName() const { return value_->type_name(); }
bool DataValue::asBool() const { return value_->get<bool>(); }
double DataValue::asNumber() const { return value_->get<double>(); }
// A fractional number is truncated, so 2.7 gives 2; check isInteger() first where that matters.
long long DataValue::asInteger() const { return value_->get<long long>(); }
std::string DataValue::asString() const { return value_->get<std::string>(); }
// A null has size 0 and a string size 1, not its length.
std::size_t DataValue::size() const { return value_->size(); }
// The index is not checked and must be below size().
DataValue DataValue::at(std::size_t index) const { return DataValue((*value_)[index]); }

// Gives nothing both for a missing key and for a non-object; a key holding null does give a view.
std::optional<DataValue> DataValue::find(std::string_view key) const {
  if (!value_->is_object()) return std::nullopt;
  auto it = value_->find(key);
  if (it == value_->end()) return std::nullopt;
  return DataValue(*it);
}

void DataValue::forEachMember(const std::function<void(std::string_view, DataValue)>& visit) const {
  if (!value_->is_object()) return;
  for (auto it = value_->begin(); it != value_->end(); ++it) visit(it.key(), DataValue(it.value()));
}

}  // namespace ink
