/*
 * Fills a card part by part, skipping parts the template leaves unassigned, so the same card can
 * be filled again.
 */
#include "menus/Cards.h"

void Cards::SetLevelCardValues(const std::string& levelTitle, int levelnumber, const host::SpriteRef& /*spriteImage*/,
                               std::function<void(int)> levelButtonAction, bool isLocked, bool isTick, int price) {
  if (level_TitleText) level_TitleText->setText(levelTitle);
  if (level_Button) {
    // The earlier fill's action goes first; otherwise a refilled card would run both on one tap.
    level_Button->onClick.RemoveAllListeners();
    if (levelButtonAction)
      level_Button->onClick.AddListener(this, [action = std::move(levelButtonAction), levelnumber] { action(levelnumber); });
  }
  if (level_LockObject) level_LockObject->SetActive(isLocked);
  if (hasTickImg && levelDoneTick) levelDoneTick->SetActive(isTick);
  // A price of 0 or less leaves the old text standing.
  if (PriceText && price > 0 && hasPrice) PriceText->setText(std::to_string(price));
}
