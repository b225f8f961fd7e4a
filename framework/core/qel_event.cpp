/*
 * Defines the one empty argument object passed to event handlers.
 */
#include "framework/core/qel_event.hpp"

namespace QEL::Core {
const EventArgs EventArgs::Empty{};
}
