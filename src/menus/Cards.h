// The list card: one row of a stadium list or one level of the challenge ladder.
#pragma once

#include <functional>
#include <string>

#include "host/behaviour.h"
#include "host/texture.h"
#include "host/ui/button.h"
#include "host/ui/image.h"
#include "host/ui/text.h"

class Cards : public host::Behaviour {
 public:
  host::Ref<host::Text> level_TitleText;
  host::Ref<host::Image> levelImage;  // authored on the template; never replaced
  host::Ref<host::Button> level_Button;
  host::Ref<host::GameObject> level_LockObject;
  bool hasTickImg = true;
  host::Ref<host::GameObject> levelDoneTick;
  bool hasPrice = false;
  host::Ref<host::Text> PriceText;

  // Fills the card: title, the one click action (called with levelnumber), lock, tick and price.
  // The picture is not applied: the card keeps its template's picture.
  void SetLevelCardValues(const std::string& levelTitle, int levelnumber, const host::SpriteRef& spriteImage,
                          std::function<void(int)> levelButtonAction, bool isLocked, bool isTick, int price);
};
