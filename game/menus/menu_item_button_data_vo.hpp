/*
 * Pairs a menu label with the action its click runs, held under shared ownership.
 */
#pragma once
// What one title-screen menu item shows and does.
#include <functional>
#include <memory>
#include <string>

#include "framework/core/qel_abstract_disposable.hpp"

class MenuItemButtonDataVO : public QEL::Core::QELAbstractDisposable {
 public:
  std::string Label;
  std::function<void()> Callback;

  static std::shared_ptr<MenuItemButtonDataVO> Create(std::string label, std::function<void()> callback) {
    auto vo = std::make_shared<MenuItemButtonDataVO>();
    vo->Label = std::move(label);
    vo->Callback = std::move(callback);
    return vo;
  }
  void UpdateLabel(std::string label) { Label = std::move(label); }
  // Changes this object only; a button keeps the callback it copied until its Init runs again.
  void UpdateCallback(std::function<void()> callback) { Callback = std::move(callback); }

  void OnDisposed() override {
    // Releases whatever the callback captured.
    Callback = nullptr;
    QELAbstractDisposable::OnDisposed();
  }
};
