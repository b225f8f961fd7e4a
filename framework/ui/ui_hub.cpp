/*
 * Keeps one unowned hub pointer; the last Register call wins.
 */
#include "framework/ui/ui_hub.hpp"

namespace QEL::UI {
namespace {
UIHub* registered = nullptr;
}  // namespace

UIHub::~UIHub() {
  // A hub that was already replaced must not clear its successor.
  if (registered == this) registered = nullptr;
}
UIHub* UIHub::Current() { return registered; }
void UIHub::Register(UIHub* hub) { registered = hub; }

}  // namespace QEL::UI
