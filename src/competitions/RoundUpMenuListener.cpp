/*
 * Shows the match statistics over the scene at half time and at full time, and moves the game on
 * when the player continues. Start tells the two cases apart by isHalfTime and matchOver, and
 * continueButtonClicked applies the same tests, so heading and route agree. Half time carries on
 * the same match; full time goes to penalties or to the screen that openNextScreen picks by mode
 * and winner. The rewarded buttons run through GetRewarded, WatchAd and OnCancleReward, which
 * share CurrentObjectName and one pair of handlers.
 */
#include "competitions/RoundUpMenuListener.h"

#include <algorithm>

#include "host/engine.h"
#include "host/localization.h"
#include "host/log.h"
#include "host/tween.h"
#include "match/CoreGame.h"
#include "presentation/HudButtonListener.h"
#include "presentation/ScorerTimeHUD.h"
#include "services/AdConstants.h"
#include "services/AdController.h"
#include "services/RewardedAdHandlers.h"
#include "services/SimulateAndReviveHandler.h"
#include "shell/MatchScoreCard.h"
#include "shell/Screens.h"
#include "sound/SoundEffectManager.h"
#include "state/ControllerScript.h"
#include "state/GameConstants.h"
#include "state/GameModeManager.h"
#include "state/GameStatsScript.h"

using Mode = GameModeManager::GameMode;
using Winner = GameConstants::Winner;

namespace {
// Part of a full bar taken from the opponent at each summary: 1 becomes 0.7, and 0.2 becomes 0
// through the clamp in Start.
constexpr float kOpponentTiring = 0.3f;
// A summary at minute 45 counts as half time, one at 90 does not. matchOver overrides this, so a
// match that ends early still gets the full-time summary.
constexpr int kHalfTimeBelowMinute = 70;

void showNumber(const host::Ref<host::Text>& label, int n) { scorecard::setText(label, std::to_string(n)); }
}  // namespace

RoundUpMenuListener::RoundUpMenuListener() {
  exposeMethod("continueButtonClicked", [this] { continueButtonClicked(); });
  exposeMethod("GetRewarded", [this](const host::MethodArg& arg) {
    // An argument of another type makes get_if return null, and GetRewarded then records an empty
    // name.
    const auto* button = std::get_if<host::Ref<host::GameObject>>(&arg);
    GetRewarded(button ? button->get() : nullptr);
  });
  exposeMethod("WatchAd", [this] { WatchAd(); });
  exposeMethod("OnCancleReward", [this] { OnCancleReward(); });
}

void RoundUpMenuListener::OnEnable() {
  SimulateAndReviveHandler::ReViveStamina.add(this, &RoundUpMenuListener::CheckStaminaUpdate);
}

void RoundUpMenuListener::OnDisable() {
  SimulateAndReviveHandler::ReViveStamina.remove(this, &RoundUpMenuListener::CheckStaminaUpdate);
  OnCancleReward();
}

void RoundUpMenuListener::Start() {
  // Each summary tires the opponent; never below empty.
  GameConstants::FillBarOppo = std::max(0.0f, GameConstants::FillBarOppo - kOpponentTiring);
  if (StaminaFillOppo) host::Tween::Fill(*StaminaFillOppo, GameConstants::FillBarOppo, 1);
  CheckStaminaUpdate(GameConstants::FillBar);
  if (AdController* ads = AdController::instance.get()) ads->ShowBannerAd(AdController::BannerAdTypes::BANNER, false);

  // There may be no match object; core is then null and matchOver returns false.
  core = CoreGame::inGame.get();
  if (core) core->playedFinalSound = false;
  SoundEffectManager* sound = SoundEffectManager::mInstance.get();
  if (sound) sound->stopFinalTimeSound();
  // Penalty mode leaves the match state alone. Otherwise play is put into its break and the
  // referee is hidden, until continueButtonClicked brings him back after half time.
  if (GameModeManager::mode != Mode::PENALTY && core) {
    core->state = CoreGame::BREAK_TIME;
    if (core->referee) core->referee->SetActive(false);
  }

  scorecard::Card card{team1Flag, team2Flag, ownTeamLabel, otherTeamLabel, myScore, oponentScore, GameTime};
  scorecard::show(card, GameStatsScript::ownTeamGoals, GameStatsScript::otherTeamGoals);
  showNumber(totalPass, GameStatsScript::ownTeamPasses);
  showNumber(totalAttacks, GameStatsScript::ownTeamAttacks);
  showNumber(totalGoals, GameStatsScript::ownTeamGoals);
  showNumber(totalDeaths, GameStatsScript::totalOwnPlayerDeaths);
  showNumber(oTotalPass, GameStatsScript::otherTeamPasses);
  showNumber(oTotalAttacks, GameStatsScript::otherTeamAttacks);
  showNumber(oTotalGoals, GameStatsScript::otherTeamGoals);
  showNumber(oTotalDeaths, GameStatsScript::totalOpponentDeaths);

  if (sound) {
    sound->stopMatchBackgroundSound();
    sound->playWhislteSound();
    sound->playRoundUpSound();
  }
  // Kept in a member because continueButtonClicked shows the same HUD again after half time.
  hud = host::FindWithTag("HUD");
  if (hud) hud->SetActive(false);

  isHalfTime = CoreGame::gameTime < kHalfTimeBelowMinute;
  if (isHalfTime && !matchOver()) {
    host::Time::setTimeScale(1);
    scorecard::setText(currentRoundLabel, "HALF TIME");
    if (Simulate) Simulate->SetActive(GameConstants::ifSimulateTrue);
    if (RefillStamina) RefillStamina->SetActive(true);
  } else {
    if (matchOver()) host::Time::setTimeScale(1);
    scorecard::setText(currentRoundLabel, "SUMMARY");
    scorecard::setText(status, "");
  }
  // Has to come after the label is set, since UpdateTextLocalize takes the term from the text it
  // finds there.
  if (currentRoundLabel) UpdateTextLocalize(*currentRoundLabel);
}

bool RoundUpMenuListener::matchOver() const { return core && core->gameOver; }

void RoundUpMenuListener::UpdateTextLocalize(host::Text& txt) {
  auto* binding = txt.GetComponent<host::Localize>();
  if (!binding) return;
  // The modifier goes in before the term, so it already holds when the term is applied.
  binding->modifier = host::TermModifier::ToUpper;
  binding->SetTerm(txt.text());
}

void RoundUpMenuListener::CheckStaminaUpdate(float stamina) {
  // Without this stop, two routines would both write the fill and the stored level.
  if (stamina_) StopCoroutine(stamina_);
  stamina_ = StartCoroutine(SetPlayerStamina(stamina));
}

host::Routine RoundUpMenuListener::SetPlayerStamina(float target) {
  co_await host::WaitForSecondsRealtime(1);
  if (!StaminaFill) co_return;
  StaminaFill->setFillAmount(0);
  float p = 0;
  while (StaminaFill && StaminaFill->fillAmount() < target) {
    p = std::min(1.0f, p + 0.1f * host::Time::deltaTime());
    const float fill = StaminaFill->fillAmount();
    StaminaFill->setFillAmount(fill + p * (target - fill));
    GameConstants::FillBar = StaminaFill->fillAmount();
    co_await host::NextFrame();
  }
}

void RoundUpMenuListener::continueButtonClicked() {
  // The screen moves on once; a second tap before it has closed does nothing.
  if (continued_) return;
  continued_ = true;
  host::Time::setTimeScale(1);
  // Half time continues the same match: the second half is set up before this screen closes and
  // the HUD returns.
  if (isHalfTime && !matchOver()) {
    if (CoreGame* c = core.get()) {
      c->isHalfTime = true;
      c->SetupGameAfterHalf();
      if (c->referee) c->referee->SetActive(true);
    }
    screens::close(*this);
    if (hud) hud->SetActive(true);
    if (SoundEffectManager* sound = SoundEffectManager::mInstance.get()) {
      sound->stopMenuBackgroundSound();
      sound->playMatchBackgroundSound();
      sound->playWhislteSound();
    }
    return;
  }
  const Mode mode = GameModeManager::mode;
  // A draw leads to the penalty scene in these two modes only; a league match that ends 1:1 goes
  // to openNextScreen.
  if (GameStatsScript::ownTeamGoals == GameStatsScript::otherTeamGoals &&
      (mode == Mode::QUICK_MATCH || mode == Mode::WORLDCUP))
    ControllerScript::LoadPenaltyScene();
  else
    openNextScreen();
  // The rating menu is offered after a win, until the user has rated, and it opens after the next
  // screen or scene has been asked for.
  if (GameConstants::winner == Winner::PLAYER && !ControllerScript::hasUserRatedApp()) {
    host::Log::Debug("Winner: PLAYER");
    screens::open("rateMenu");
    if (AdController* ads = AdController::instance.get()) ads->PromptRateMenu(false);
  }
  screens::close(*this);
}

void RoundUpMenuListener::openNextScreen() {
  const Mode mode = GameModeManager::mode;
  const bool won = GameConstants::winner == Winner::PLAYER;
  auto coinPanel = [mode](const char* name) {
    screens::open(name);
    host::Log::Debug(host::str("game mode is: JX ", GameModeManager::modeName(mode)));
  };
  switch (mode) {
    case Mode::QUICK_MATCH:
    case Mode::WORLDMAP:
    case Mode::PENALTY:
      // Either flag counts as a win here, whereas the cup modes go by winner alone. A win passes
      // through the coin panel; any other result goes directly to the match-end screen.
      if (won || GameConstants::matchWin) coinPanel("CollectCoins");
      else screens::open("matchendQuick");
      break;
    case Mode::WORLDCUP:
    case Mode::QUARTERFINAL:
      if (won) coinPanel("WCMatchCollectCoins");
      else screens::open("WCMatchEndMenuManager");
      break;
    case Mode::LEAGUE: screens::open("UILeagueSummary"); break;
    case Mode::SUDDEN_DEATH: screens::open("matchendLeague"); break;
    default:
      // A mode with no screen of its own ends on the match-end screen rather than on an empty match.
      screens::open("matchendQuick");
      break;
  }
}

void RoundUpMenuListener::GetRewarded(host::GameObject* button) {
  // WatchAd gets no argument and picks the reward by this name, so it is stored before the ad
  // starts. Without an ad controller no handler is registered.
  CurrentObjectName = button ? button->name() : "";
  AdController* ads = AdController::instance.get();
  if (!ads) return;
  rewarded::listen(this, &RoundUpMenuListener::WatchAd, &RoundUpMenuListener::OnCancleReward);
  ads->ShowAd(AdController::AdType::REWARDED);
}

void RoundUpMenuListener::WatchAd() {
  // The flag is used up here, so one watched ad gives one reward, and a call without a watched ad
  // changes nothing.
  if (!AdConstants::sawRewarded) return;
  AdConstants::sawRewarded = false;
  if (CurrentObjectName == "ReFillsprintBar") {
    if (HudButtonListener* controls = HudButtonListener::share.get()) controls->sprintCounter = 100;
    if (StaminaFill) StaminaFill->setFillAmount(1);
    GameConstants::FillBar = 1;
  } else if (CurrentObjectName == "SimulateMatch") {
    if (ScorerTimeHUD* clock = ScorerTimeHUD::share.get()) clock->win();
  }
  OnCancleReward();
}

void RoundUpMenuListener::OnCancleReward() {
  // OnDisable runs this too, so no handler is left on a closed screen. The pair has to be the one
  // GetRewarded registered.
  rewarded::stop(this, &RoundUpMenuListener::WatchAd, &RoundUpMenuListener::OnCancleReward);
}
