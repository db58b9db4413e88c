/*
 * Gives the shared game statics their storage and puts them back to their starting values. Both
 * jobs expand the one field list, so a field added there is declared, defined and reset together.
 * The setters and getters at the end touch only these statics in memory and store nothing.
 */
#include "state/GameConstants.h"

// The enumerations' names for the definitions below.
#define GAME_CONSTANTS_DEFINE(type, name, initial) type GameConstants::name = initial;
using Winner = GameConstants::Winner;
using AdRewardStates = GameConstants::AdRewardStates;
using CustomizationScreenType = GameConstants::CustomizationScreenType;
// The three aliases above are needed because a type written before the qualified name is looked up
// outside the class.
GAME_CONSTANTS_FIELDS(GAME_CONSTANTS_DEFINE)
#undef GAME_CONSTANTS_DEFINE

void GameConstants::ResetStatics() {
#define GAME_CONSTANTS_RESET(type, name, initial) name = initial;
  GAME_CONSTANTS_FIELDS(GAME_CONSTANTS_RESET)
#undef GAME_CONSTANTS_RESET
}

void GameConstants::SetOfferStates(bool iapOffer, bool rewardOffer) {
  iapOfferClicked = iapOffer;
  rewardAdOfferClicked = rewardOffer;
}
void GameConstants::SetCustomizationCurrentScreen(CustomizationScreenType type) { currentCustomizationScreen = type; }
GameConstants::CustomizationScreenType GameConstants::GetCurrentCurrentCustomizationScreen() {
  return currentCustomizationScreen;
}

void GameConstants::SetCurrentChallengeObjective(int n) { currentObjective = n; }
int GameConstants::GetCurrentChallengeObjective() { return currentObjective; }
void GameConstants::SetCurrentChallengeAttempt(int n) { currentAttempts = n; }
int GameConstants::GetCurrentChallengeAttempt() { return currentAttempts; }
