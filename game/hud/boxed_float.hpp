#pragma once
// A single number handed to a UI controller as its data.
#include <memory>

#include "framework/core/qel_abstract_disposable.hpp"

class BoxedFloat : public QEL::Core::QELAbstractDisposable {
 public:
  float Value = 0.0f;

  static std::shared_ptr<BoxedFloat> Create(float value) {
    auto box = std::make_shared<BoxedFloat>();
    box->Value = value;
    return box;
  }
};
