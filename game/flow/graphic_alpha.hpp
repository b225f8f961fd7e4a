#pragma once
// Alpha of a UI graphic (image or text) and its fades, owned by the graphic so that killing its tweens or destroying
// it ends them.
#include "engine/tween/tween.hpp"
#include "engine/ui/graphic.hpp"

namespace GraphicAlpha {

void Set(ink::ui::Graphic& graphic, float alpha);
// The graphic's own colour with alpha `alpha` over `duration` seconds (default easing).
ink::Tween Fade(ink::ui::Graphic& graphic, float alpha, float duration);

}  // namespace GraphicAlpha
