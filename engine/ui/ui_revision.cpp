/*
 * Holds the change counter, starting at 1 so that UiSystem's first update rebuilds.
 */
#include "engine/ui/ui_revision.hpp"

namespace ink::ui {
namespace {
uint64_t g_revision = 1;
}

uint64_t uiRevision() { return g_revision; }
void touchUi() { ++g_revision; }

}  // namespace ink::ui
