/*
 * Limits the fill amount and sizes the rectangle from the sprite.
 */
#include "host/ui/image.h"

#include <cmath>

#include "host/ui/rect_transform.h"

namespace host {

// NaN is tested first because std::clamp would let it through.
void Image::setFillAmount(float f) { fillAmount_ = std::isnan(f) ? 0.f : std::clamp(f, 0.f, 1.f); }

void Image::SetNativeSize() {
  if (!sprite_) return;
  if (auto* r = GetComponent<RectTransform>()) r->setSizeDelta(sprite_->size);
}

}  // namespace host
