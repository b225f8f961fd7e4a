#pragma once
#include <stdexcept>
#include <string>

namespace ink {

// A scene or template file that cannot be loaded; the message names the file, the object path and the field.
class LoadError : public std::runtime_error {
 public:
  explicit LoadError(const std::string& what) : std::runtime_error(what) {}
};

}  // namespace ink
