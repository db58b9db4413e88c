// The line-up screen: both teams' flags, names, line-up texts, kits and ratings, and the way on.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/behaviour.h"
#include "host/render.h"
#include "host/ui/image.h"
#include "host/ui/slider.h"
#include "host/ui/text.h"

class PLayerListController : public host::Behaviour {
 public:
  host::Ref<host::Image> team1Flag, team2Flag;
  host::Ref<host::Text> Team1Name, Team2Name, Team1LineUp, Team2LineUp;
  host::Ref<host::GameObject> Player, Opponent;
  std::shared_ptr<host::Material> playerMat, opponentMat;
  host::Ref<host::Slider> ownTeamSkills, opponentTeamSkills;
  host::Ref<host::Text> ownSkillsLabel, opponentSkillsLabel;
  std::vector<std::string> tempList;  // the line-up lines; the first is the goalkeeper's

  PLayerListController();
  void Awake() override;
  void Start() override;

  void StadiumSelected();
  void SettingButtonClicked();
  void BackButtonClicked();
  void KickOff();

  // The goalkeeper line of a national team (a default line for teams without one).
  static const std::string& goalkeeperLine(std::string_view team);
};
