// The entrance cut-scene's dressing: the line-up revealed pair by pair, and the match-details card
// with both squads, team names and flags.
#pragma once

#include <vector>

#include "host/behaviour.h"
#include "host/object.h"
#include "host/routine.h"

namespace host {
class Image;
class Text;
}  // namespace host

class EntranceCutSceneScript : public host::Behaviour {
 public:
  static constexpr float kPairInterval = 0.1f;
  // The line-up figures of both sides, inactive at first, paired by index.
  std::vector<host::Ref<host::GameObject>> players, opponents;

  EntranceCutSceneScript();
  void Start() override;
  host::Routine EnablePlayers();
};

class MatchDetailsScript : public host::Behaviour {
 public:
  host::Ref<host::Text> text_Team1Name, text_Team2Name;
  std::vector<host::Ref<host::Text>> text_PlayerNames, text_opponentsNames;
  host::Ref<host::Image> image_PlayerFlag, image_OpponentFlag;

  MatchDetailsScript();
  void Start() override;
  void SetMatchDetails();
};
