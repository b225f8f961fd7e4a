#pragma once
// One counter bumped by every change that can alter the UI's output, so that an unchanged frame costs one compare.
#include <cstdint>

namespace ink::ui {

uint64_t uiRevision();
void touchUi();

}  // namespace ink::ui
