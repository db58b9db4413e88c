// "TrainingLevelsSelection": the challenge ladder's strip of level cards, one per level.
#include <string>

#include "content/animation/animation_library.h"
#include "content/ladder_levels.h"
#include "content/modes/practice_screens.h"
#include "content/ui_build.h"
#include "host/animation/animator.h"
#include "host/engine.h"
#include "host/ui/ui.h"
#include "menus/Cards.h"
#include "modes/TrainingLevelMenu.h"
#include "shell/InstantiateMenuManager.h"

namespace content {

namespace {

// Card i: its button carries the number; children in order picture, title, tick, lock, star.
Cards& levelCard(host::GameObject& parent, int number) {
  // Numbers start at 1, which gives the first card the name Level1 and the x position 0.
  host::GameObject& g = addChild(parent, "Level" + std::to_string(number));
  auto* rect = g.GetComponent<host::RectTransform>();
  rect->setSizeDelta({160, 200});
  // A step of 180 for cards 160 wide leaves a gap of 20; card 3 sits at x = 360.
  rect->setAnchoredPosition({static_cast<float>(number - 1) * 180, 0});
  g.AddComponent<host::Image>();
  auto& card = g.AddComponent<Cards>();
  card.level_Button = &g.AddComponent<host::Button>();
  g.AddComponent<host::Animator>(animatorController("level_card"));
  card.levelImage = &addChild(g, "Picture").AddComponent<host::Image>();
  card.level_TitleText = &addText(g, "Title", std::to_string(number));
  // The label goes under the tick, not under the card, so it does not disturb the order of the
  // card's own children. The lock does the same.
  host::GameObject& tick = addChild(g, "Tick");
  addText(tick, "Text", "DONE");
  card.levelDoneTick = &tick;
  host::GameObject& lock = addChild(g, "Lock");
  addText(lock, "Text", "LOCKED");
  card.level_LockObject = &lock;
  // No field of the card is set to the star, so its place as the fifth child, index 4, matters.
  // New children belong after it.
  addChild(g, "Star");
  return card;
}

}  // namespace

// The static makes the template on the first call, and later calls return the same reference.
// Buttons are bound to the root by handler name because TrainingLevelMenu sits there, so those
// strings must match its handlers.
host::PrefabRef ladderMenuTemplate() {
  static host::PrefabRef p = host::makePrefab("TrainingLevelsSelection", [](host::GameObject& root) {
    makePageRoot(root);
    auto& menu = root.AddComponent<TrainingLevelMenu>();
    addText(root, "Title", "CHALLENGES");
    host::GameObject& strip = addChild(root, "Scroller");
    auto& scroll = strip.AddComponent<host::ScrollView>();
    host::GameObject& cards = addChild(strip, "Cards");
    scroll.content = cards.GetComponent<host::RectTransform>();
    scroll.viewport = strip.GetComponent<host::RectTransform>();
    menu.scroller = &scroll;
    menu.trainingCardsParent = &cards.transform();
    // The number of cards follows the level list, and index 0 becomes card 1.
    for (size_t i = 0; i < ladderLevels().size(); ++i) levelCard(cards, static_cast<int>(i) + 1);
    host::GameObject& area = addChild(strip, "ScrollerArea");
    area.AddComponent<host::EventTrigger>().onPointerDown.AddBinding(&root, "PointerDown");
    menu.ScrollerArea = &area;

    host::GameObject& selected = addChild(root, "Selected");
    addText(selected, "Text", "NEXT");
    selected.SetActive(false);
    menu.selectedObject = &selected;
    host::Button& unlock = addButton(root, "UnlockWithAd", "WATCH AD TO UNLOCK");
    unlock.gameObject().SetActive(false);
    menu.UnlockWithdAd = &unlock.gameObject();
    host::Button& play = addButton(root, "PlayButton", "PLAY");
    // Play starts disabled, so StartChallenge cannot be clicked until something enables the
    // button. The marker, the unlock button and the popup likewise start hidden.
    play.setInteractable(false);
    play.onClick.AddBinding(&root, "StartChallenge");
    menu.playButton = &play;
    host::GameObject& popup = addChild(root, "DialogPopup");
    addButton(popup, "ClosePopupButton", "CLOSE").onClick.AddBinding(&root, "closeInstructionPopupPopup");
    popup.SetActive(false);
    menu.DialogPopup = &popup;
  });
  return p;
}

// Replaces whatever the factory held in these two fields with the ladder menu and the drill
// dialog.
void fillPracticeScreens(InstantiateMenuManager& factory) {
  factory.TrainingLevelsSelection = ladderMenuTemplate();
  factory.challengeInGameDialogue = drillDialogTemplate();
}

}  // namespace content
