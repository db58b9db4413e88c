// A kicker of the penalty scene (on both kickers): the kick at its clip's event, the booking of
// each kick, the result of the shoot-out or penalty challenge and its end screen. The tallies
// are shared by both kickers and kept for the whole run of the program.
#pragma once

#include "host/animation/animator.h"
#include "host/behaviour.h"

class BallInPaneltyScene;

class PaneltyPlayerScript : public host::Behaviour {
 public:
  static host::Ref<PaneltyPlayerScript> share;  // the kicker that woke last
  static int ownGoal, OpponentGoal;             // goals of the player's side and of the opponent
  static int iSave, opponentSave;               // misses of the opponent, of the player
  static int Count, CountOponent;               // kicks booked per side; the next slot
  // An end screen of this shoot-out is open (one for both kickers).
  static bool isSpawn;

  host::Ref<host::Animator> animator;
  host::Ref<BallInPaneltyScene> Ball;
  float barPosition = 0;  // power of the player's kick
  host::Ref<host::Transform> goalPosition;  // where the opponent's kicker may face before its kick
  bool playerAnimationComplete = false;
  int totalmisattemps = 0;
  int totalshot = 0;  // the player's kicks taken

  PaneltyPlayerScript();

  void Awake() override;
  void Start() override;
  void OnDisable() override;

  // The kick: an event of the kick clip.
  void _eventShoot();
  void stopAction();
  // Books the kick just taken.
  void wait();
  // The end screen of the shoot-out, once.
  void waitForSeconds();
  void rateUsDialogCalled();
  // Decides and records the result of a penalty challenge (or of a shoot-out ended early).
  void gamefinished();
  void SadAnimation();
  void displayMatchEndMenu();

  static void ResetStatics();

 private:
  void hideEffects();
  void openEndScreen(bool byMatchWin);
};
