/*
 * Runs a self-repeating countdown: a tween fills the ring, its completion steps the count, and
 * counted() starts the next fill until the count reaches zero, when the cut-scene on the named
 * object is skipped.
 */
#include "presentation/Startmatch.h"

#include <string>

#include "host/tween.h"
#include "host/ui/image.h"
#include "host/ui/text.h"
#include "presentation/StartCutScene.h"

Startmatch::Startmatch() { exposeMethod("StartCounter", [this] { StartCounter(); }); }

void Startmatch::Start() { StartCoroutine(startAfterDelay()); }

host::Routine Startmatch::startAfterDelay() {
  co_await host::WaitForSeconds(kStartDelay);
  StartCounter();
}

void Startmatch::StartCounter() {
  // With no ring there is no fill to wait for, so the two methods call each other down to zero
  // within one call.
  if (!fillImage) {
    counted();
    return;
  }
  host::Tween::Fill(*fillImage, 1, kFillTime).setUnscaled().onComplete([self = host::Ref<Startmatch>(this)] {
    if (self) self->counted();
  });
}

void Startmatch::counted() {
  --timeCounter;
  if (timeCounter > 0) {
    if (timeCounterText) timeCounterText->setText(std::to_string(timeCounter));
    if (fillImage) fillImage->setFillAmount(0);
    StartCounter();
    return;
  }
  if (SkipCutScene)
    if (auto* starter = SkipCutScene->GetComponent<StartCutScene>()) starter->SkipCutScene();
}
