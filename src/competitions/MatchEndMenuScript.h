// The last screen of a quick match, a ladder match or penalty challenge and a penalty game: the
// result and the match bars, the lifetime records, the challenge map's advance; continue, end match,
// restart. It pays no coins: the coin panel pays the win.
#pragma once

#include "host/behaviour.h"
#include "host/ui/image.h"
#include "host/ui/slider.h"
#include "host/ui/text.h"

class MatchEndMenuScript : public host::Behaviour {
 public:
  host::Ref<host::Text> coinLabel, winBonusLabel, team1Name, team2Name, ownGoalLabel, oponentGoalLabel,
      levelUnlockedLabel, GameTime, coins2xText, coin;
  host::Ref<host::Image> team1flag, team2flag;
  host::Ref<host::GameObject> EarnCoins;
  host::Ref<host::Slider> poss, pass, attack;
  // The restart button, shown only in the modes that have something to restart.
  host::Ref<host::GameObject> restartButton;
  float possValue = 0, passValue = 0, attackValue = 0;
  float factor = 0;

  MatchEndMenuScript();
  void OnEnable() override;
  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;

  void InitMatchDetails();
  void ResumeButtonClicked();
  void EndMatchButtonClicked();
  void QuitMatch();
  void RestartButtonClicked();
  void MoreGamesButtonCLicked();
  void CollectCoins();
  void AlertDialogConfirmButtonClicked() { QuitMatch(); }

  // Targets of the three bars from the goals and passes of the match.
  struct Bars {
    float possession, passing, attack;
  };
  static Bars barsFor(int ownGoals, int otherGoals, int ownPasses, int otherPasses);
  // What a restart plays again in the current mode.
  enum class Restart { None, Match, Penalty, FreeKick };
  static Restart restartTarget();

 private:
  void advanceChallengeMap();
  void showResult();
  void storeBars() const;
  bool leaving_ = false;
};
