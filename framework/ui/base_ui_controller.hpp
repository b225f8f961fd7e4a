#pragma once
// Base of every UI screen's controller: set up on its canvas with its data, plays in, and later plays out and
// disposes itself. Disposing directly removes it at once, with no exit and no OnPlayOutComplete.
#include <memory>
#include <string>

#include "engine/ui/rect_transform.hpp"
#include "framework/core/asset_manager.hpp"
#include "framework/core/qel_abstract_disposable.hpp"
#include "framework/core/qel_behaviour.hpp"
#include "framework/core/qel_event.hpp"

namespace QEL::UI {

class BaseUIController : public QEL::Core::QELBehaviour {
 public:
  QEL::Core::Event<BaseUIController> OnPlayInComplete;
  QEL::Core::Event<BaseUIController> OnPlayOutComplete;

  ink::ui::RectTransform& rectTransform();

  // Places the canvas in front of the UI camera at its layer's depth. Overrides call this first, then read `data`.
  virtual void InitController(std::shared_ptr<QEL::Core::QELAbstractDisposable> data);
  virtual void PlayIn();
  virtual void PlayInComplete();
  virtual void PlayOut();
  virtual void PlayOutComplete();
  // How other code asks any controller to go away: it plays out.
  void Kill();
  // The pause input came while this screen is the prompt in front of everything: it takes the input instead of the
  // pause menu behind it. Does nothing unless a prompt answers it.
  virtual void OnPauseInput() {}

  void OnDisposed() override;

 protected:
  // The record as the type a controller expects; null stays null, a record of another type is an invalid cast.
  template <class D>
  std::shared_ptr<D> DataAs(const std::shared_ptr<QEL::Core::QELAbstractDisposable>& data) const {
    if (!data) return nullptr;
    auto typed = std::dynamic_pointer_cast<D>(data);
    if (!typed)
      throw QEL::Core::InvalidCastError("The data given to the UI controller on '" + name() +
                                        "' is not of the record type it expects");
    return typed;
  }

 private:
  ink::Ref<ink::ui::RectTransform> rectTransform_;
};

}  // namespace QEL::UI
