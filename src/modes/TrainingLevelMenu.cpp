/*
 * Turns the stored ladder progress into cards and the player's choice into the next screen. Start
 * gathers the cards, and UpdateLevelStatus first repairs the stored counts, then fills the cards
 * and places the markers. A card click and a completed rewarded ad meet in showInstructionPopup,
 * which checks the lock, stores the choice and mode, and lets StartChallenge swap screens. Level
 * numbers shown to the player start at 1, while stored choices and ladder lookups use an index
 * from 0.
 */
#include "modes/TrainingLevelMenu.h"

#include <string>

#include "host/animation/animator.h"
#include "host/engine.h"
#include "host/log.h"
#include "host/ui/rect_transform.h"
#include "menus/Cards.h"
#include "menus/ShopScreen.h"
#include "services/AdController.h"
#include "shell/ChallengeLadder.h"
#include "shell/Screens.h"
#include "state/ControllerScript.h"
#include "state/GameConstants.h"
#include "state/GameModeManager.h"

namespace {
// Animator parameters by id, looked up once.
const int kPlayParam = host::Animator::StringToHash("play");
}  // namespace

using host::Log;
using Kind = MayhemLevel::MayhemType;
using Mode = GameModeManager::GameMode;

TrainingLevelMenu::TrainingLevelMenu() {
  exposeMethod("ClickLevelButton", [this](const host::MethodArg& a) {
    // An argument that is not an int is dropped, so no level is chosen by accident.
    if (auto* n = std::get_if<int>(&a)) ClickLevelButton(*n);
  });
  exposeMethod("StartChallenge", [this] { StartChallenge(); });
  exposeMethod("WatchAd", [this] { WatchAd(); });
  exposeMethod("PointerDown", [this] { PointerDown(); });
  exposeMethod("backButtonClicked", [this] { backButtonClicked(); });
  exposeMethod("backNow", [this] { backNow(); });
  exposeMethod("closeInstructionPopupPopup", [this] { closeInstructionPopupPopup(); });
}

// Raises the unlocked count to the requested level, then caps both at the ladder's length. With 10
// levels, unlocked 4 and requested 6 give unlocked 6; unlocked 12 sets both to 10.
void TrainingLevelMenu::NormaliseLadder(int levels) {
  int unlocked = GameConstants::GetChallengeTotalLevelUnlocked();
  int requested = GameConstants::GetChallengeRequestedLevel();
  if (unlocked < requested) {
    unlocked = requested;
    GameConstants::SetChallengeTotalLevelUnlocked(unlocked);
  }
  // Equality counts too: once the whole ladder is unlocked, a lower requested level is also raised
  // to the last one.
  if (unlocked >= levels) {
    GameConstants::SetChallengeTotalLevelUnlocked(levels);
    GameConstants::SetChallengeRequestedLevel(levels);
  }
}

void TrainingLevelMenu::Start() {
  totalLevels = ChallengeLadder::size();
  trainingCards.clear();
  // A child without a Cards component still takes a slot as an empty reference, so that card index
  // and level index stay aligned.
  if (trainingCardsParent)
    for (host::Transform* child : trainingCardsParent->children()) trainingCards.emplace_back(child->gameObject().GetComponent<Cards>());
  UpdateLevelStatus();
  if (scroller) scroller->setHorizontalNormalizedPosition(0);
  shop::bindHeaderBack(*this, [this] { backButtonClicked(); }, "TrainingLevelsSelection");
}

void TrainingLevelMenu::UpdateLevelStatus() {
  NormaliseLadder(totalLevels);
  int unlocked = GameConstants::GetChallengeTotalLevelUnlocked();
  totalLevelsUnlocked = unlocked;
  for (size_t i = 0; i < trainingCards.size(); ++i) {
    Cards* card = trainingCards[i].get();
    if (!card) {
      Log::Error("Level Cards are missing a Script");
      break;
    }
    int n = static_cast<int>(i) + 1;
    const MayhemLevel* level = ChallengeLadder::at(static_cast<int>(i));
    host::SpriteRef picture = level ? host::Resources::Load<host::Sprite>(level->levelSprite) : nullptr;
    // The two flags split the cards around the last unlocked one. With 3 unlocked, cards 0 and 1
    // get only the second flag, card 2 gets neither, and cards from 3 on get only the first.
    card->SetLevelCardValues(std::to_string(n), n, picture, [this](int number) { ClickLevelButton(number); },
                             static_cast<int>(i) >= unlocked, static_cast<int>(i) < unlocked - 1, 0);
  }
  auto cardAt = [&](int i) -> Cards* {
    return i >= 0 && i < static_cast<int>(trainingCards.size()) ? trainingCards[i].get() : nullptr;
  };
  // Makes the marker the card's first child, which shifts the card's other children up by one
  // index.
  auto placeOn = [](host::GameObject& marker, Cards& card) {
    marker.transform().SetParent(&card.transform(), false);
    marker.transform().SetAsFirstSibling();
    auto* m = marker.GetComponent<host::RectTransform>();
    auto* c = card.GetComponent<host::RectTransform>();
    if (m && c) m->setAnchoredPosition(c->anchoredPosition());
    marker.SetActive(true);
  };
  if (selectedObject)
    if (Cards* card = cardAt(unlocked - 1)) placeOn(*selectedObject, *card);
  if (UnlockWithdAd) {
    // With 3 of 10 levels unlocked this is card 3, the fourth level. With the whole ladder
    // unlocked there is no next card and the ad button is hidden.
    Cards* next = unlocked < totalLevels ? cardAt(unlocked) : nullptr;
    if (next) {
      placeOn(*UnlockWithdAd, *next);
      if (next->level_Button) next->level_Button->setInteractable(false);
      // These indices count the marker just placed at index 0, so this loop must stay after
      // placeOn.
      for (int child : {3, 4})
        if (child < next->transform().childCount()) next->transform().GetChild(child)->gameObject().SetActive(false);
      if (auto* b = UnlockWithdAd->GetComponent<host::Button>()) {
        // Clearing first keeps a repeated refresh from stacking several WatchAd calls on one
        // click.
        b->onClick.RemoveAllListeners();
        b->onClick.AddListener(this, [this] { WatchAd(); });
      }
    } else {
      UnlockWithdAd->SetActive(false);
    }
  }
}

// Glides the list towards the last unlocked level. With 6 unlocked the target is 0.04 * 5 = 0.2,
// reached in about one second at 0.2 per second. With one unlocked the target is 0, so the glide
// ends on the first frame.
void TrainingLevelMenu::Update() {
  int unlocked = GameConstants::GetChallengeTotalLevelUnlocked();
  if (!isDragging && scrollValue < scrollingFactor * static_cast<float>(unlocked - 1)) {
    scrollValue += scrollingSpeed * host::Time::deltaTime();
    if (scroller) scroller->setHorizontalNormalizedPosition(scrollValue);
  } else if (!isDragging) {
    PointerDown();
  }
}

// Ends the glide, whether called by name or by Update on arrival. No method here clears isDragging
// again, so the glide does not resume.
void TrainingLevelMenu::PointerDown() {
  if (ScrollerArea) ScrollerArea->SetActive(false);
  isDragging = true;
}

void TrainingLevelMenu::ClickLevelButton(int lvlnumber) {
  currentLevelSelected = lvlnumber - 1;
  lvlno = lvlnumber;
  showInstructionPopup();
}

void TrainingLevelMenu::showInstructionPopup() {
  // Compares an index with a count: with 3 unlocked, indexes 0 to 2 pass and 3 is locked.
  if (currentLevelSelected >= totalLevelsUnlocked || currentLevelSelected < 0) {
    // A locked card only shakes; the level chosen last stays what it was.
    int i = lvlno - 1;
    if (i >= 0 && i < static_cast<int>(trainingCards.size()) && trainingCards[i])
      if (auto* a = trainingCards[i]->GetComponent<host::Animator>()) a->SetTrigger(kPlayParam);
    return;
  }
  const MayhemLevel* level = ChallengeLadder::at(currentLevelSelected);
  if (!level) {
    Log::Error(host::str("Challenge ", lvlno, " is not a level of the ladder"));
    return;
  }
  // Must come before StartChallenge, which reads the level back from this stored value.
  GameConstants::SetCurrentChallengeToPlay(currentLevelSelected);
  if (playButton) playButton->setInteractable(true);
  if (level->cur_MayhemType == Kind::Training) {
    GameConstants::TeamMenu = true;
    GameModeManager::mode = Mode::TRAINING;
    GameConstants::currentCustomizationScreen = GameConstants::CustomizationScreenType::Customization_Main;
  } else {
    // For a level that is not training, the ladder index itself serves as both the selected
    // country and the second team.
    GameConstants::selectedCountry = currentLevelSelected;
    GameModeManager::mode = Mode::WORLDMAP;
    ControllerScript::team2 = currentLevelSelected;
  }
  StartChallenge();
}

void TrainingLevelMenu::StartChallenge() {
  const MayhemLevel* level = ChallengeLadder::at(GameConstants::GetCurrentChallengeToPlay());
  if (!level) return;
  screens::open(level->cur_MayhemType == Kind::Training ? "UniversalPlayerCustomization" : "versusMenu");
  screens::close(*this);
}

// Removes the handlers before adding them, so asking for an ad twice still leaves one of each.
void TrainingLevelMenu::subscribe() {
  OnCancelReward();
  AdController::gaveRewardMethod.add(this, &TrainingLevelMenu::OnCompleteRewardedAd);
  AdController::cancelRewardedAdMethod.add(this, &TrainingLevelMenu::OnCancelReward);
  AdController::noRewardedVideoMethod.add(this, &TrainingLevelMenu::OnCancelReward);
}

void TrainingLevelMenu::WatchAd() {
  AdController* ads = AdController::instance.get();
  if (!ads) return;
  subscribe();
  ads->ShowAd(AdController::AdType::REWARDED);
}

// Unsubscribes first so one ad unlocks one level, then goes straight into it. With 4 of 10
// unlocked, the count becomes 5 and index 4 is opened; at 10 it stays 10.
void TrainingLevelMenu::OnCompleteRewardedAd() {
  OnCancelReward();
  int unlocked = std::min(GameConstants::GetChallengeTotalLevelUnlocked() + 1, std::max(totalLevels, 1));
  GameConstants::SetChallengeTotalLevelUnlocked(unlocked);
  // The cached count must rise before showInstructionPopup, whose lock check would otherwise
  // refuse the new level.
  totalLevelsUnlocked = lvlno = unlocked;
  currentLevelSelected = unlocked - 1;
  if (UnlockWithdAd) UnlockWithdAd->SetActive(false);
  showInstructionPopup();
}

void TrainingLevelMenu::OnCancelReward() {
  AdController::gaveRewardMethod.remove(this, &TrainingLevelMenu::OnCompleteRewardedAd);
  AdController::cancelRewardedAdMethod.remove(this, &TrainingLevelMenu::OnCancelReward);
  AdController::noRewardedVideoMethod.remove(this, &TrainingLevelMenu::OnCancelReward);
}

// Drops the ad handlers with the menu, so a late reward cannot unlock or open a level from a
// disabled screen.
void TrainingLevelMenu::OnDisable() { OnCancelReward(); }

// The delayed call finds its target by name, so the string must change along with the method.
void TrainingLevelMenu::backButtonClicked() { Invoke("backNow", 0.1f); }

void TrainingLevelMenu::backNow() {
  screens::open("welcomeMenu");
  screens::close(*this);
}

void TrainingLevelMenu::closeInstructionPopupPopup() {
  if (DialogPopup) DialogPopup->SetActive(false);
}
