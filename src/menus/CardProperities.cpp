/*
 * Writes picture, price and lock state to a card's UI parts, skipping parts that are not assigned;
 * locking only shows or hides the overlay and leaves the buttons' interactable state alone.
 */
#include "menus/CardProperities.h"

#include <string>

void CardProperities::SetPreviewImage(host::SpriteRef sprite) {
  if (PreviewImage) PreviewImage->setSprite(std::move(sprite));
}

host::SpriteRef CardProperities::GetPreviewImage() const { return PreviewImage ? PreviewImage->sprite() : nullptr; }

void CardProperities::SetPrice(int price) {
  if (priceText) priceText->setText(std::to_string(price));
}

void CardProperities::SetButtonLock() {
  if (host::GameObject* o = lockOverlay()) o->SetActive(true);
}

void CardProperities::SetButtonUnlock() {
  if (host::GameObject* o = lockOverlay()) o->SetActive(false);
}
