// The world cup's knock-out bracket: the eight qualifiers, four semi-finalists, two finalists and
// the champion, and the way into the player's next knock-out match.
#pragma once

#include <array>
#include <string>

#include "host/behaviour.h"
#include "host/ui/image.h"
#include "host/ui/text.h"

class wcKnockOutStage : public host::Behaviour {
 public:
  static constexpr const char* kCupWon = "Congratulation You Win this Tournament";

  std::array<host::Ref<host::Image>, 8> qualifiers;
  std::array<host::Ref<host::Image>, 4> semiFinalist;
  std::array<host::Ref<host::Image>, 2> Finalist;
  host::Ref<host::Image> Winner;
  host::Ref<host::GameObject> PlayerWinTitle, OpponentWinTitle;
  host::Ref<host::GameObject> fireworks;
  host::Ref<host::Text> WinnerLabel;
  std::array<std::string, 8> wcQualifiedTeam;
  std::array<std::string, 4> wcSemifinalTeam;
  std::array<std::string, 4> wcSemifinalPlayers;
  std::array<std::string, 2> wcfinalTeam;
  std::array<std::string, 2> wcfinalPlayers;

  wcKnockOutStage();

  void Start() override;

  void super8Selection();
  void super4();
  void finalContender();
  void nextButtonClicked();
  void AlertDialogConfirmedButtonClicked();
  void backBtn();
  void OnDestroy() override;

  // The name shown by a slot (its child text), "" without one.
  static std::string slotName(const host::Image* slot);
  static void setSlotName(const host::Image* slot, const std::string& name);
};
