/*
 * Shows a tinted overlay while a button is held, driven by direct press and release calls or by
 * polling a named virtual button in Update. The hasTrigger flag ties the two ends together: a
 * release is polled only after a press took effect, and a goal clears both flag and overlay
 * mid-hold.
 */
#include "presentation/swapSprites.h"

#include "host/input.h"
#include "host/ui/image.h"
#include "match/Goal.h"

swapSprites::swapSprites() {
  exposeMethod("press", [this] { press(); });
  exposeMethod("release", [this] { release(); });
  exposeMethod("DisableButton", [this] { DisableButton(); });
}

void swapSprites::OnEnable() {
  // Removing first keeps a single subscription if enabling runs twice.
  Goal::onGoal.remove(this, &swapSprites::DisableButton);
  Goal::onGoal.add(this, &swapSprites::DisableButton);
  release();
}

void swapSprites::OnDisable() { Goal::onGoal.remove(this, &swapSprites::DisableButton); }

void swapSprites::Update() {
  if (!hasInput || input_Name.empty()) return;
  if (host::Input::GetButtonDown(input_Name)) press();
  else if (hasTrigger && host::Input::GetButtonUp(input_Name)) release();
}

void swapSprites::press() {
  if (!overLay) return;
  overLay->SetActive(true);
  hasTrigger = true;
  if (auto* image = overLay->GetComponent<host::Image>()) image->setColor(press_Col);
}

void swapSprites::release() { DisableButton(); }

void swapSprites::DisableButton() {
  hasTrigger = false;
  if (!overLay) return;
  if (auto* image = overLay->GetComponent<host::Image>()) image->setColor(host::Color::white());
  overLay->SetActive(false);
}
