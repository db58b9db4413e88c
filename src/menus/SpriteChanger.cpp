/*
 * Runs an endless coroutine that steps the image through its sprites.
 */
#include "menus/SpriteChanger.h"

void SpriteChanger::OnEnable() { TexChange = StartCoroutine(cycle()); }

host::Routine SpriteChanger::cycle() {
  for (;;) {
    co_await host::WaitForSeconds(CelebrationSpeed);
    // The wait comes first, so an empty list idles instead of spinning.
    if (shirtsList.empty()) continue;
    if (index < static_cast<int>(shirtsList.size())) {
      if (actualShirt) actualShirt->setSprite(shirtsList[index]);
      ++index;
    } else {
      index = 0;
      if (actualShirt) actualShirt->setSprite(shirtsList[0]);
    }
  }
}
