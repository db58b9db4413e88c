/*
 * Builds the in-match controls and the pre-match panel, and wires them to the controller, the ball
 * and the goals. Button events go by method name to the HudButtonListener on the "Controls"
 * object. References go the other way, into the listener, the controller and the panel's script,
 * so that these can show, hide and update what was built. The goal banner, the score bar and the
 * goals are looked up in the scene, so ones created after this call are not wired.
 */
#include "content/match/match_hud.h"

#include <tuple>

#include "content/ui_build.h"
#include "host/engine.h"
#include "host/localization.h"
#include "host/texture.h"
#include "host/ui/ui.h"
#include "match/Ball.h"
#include "match/CoreGame.h"
#include "match/Goal.h"
#include "presentation/BoostUpShoot.h"
#include "presentation/CutSceneButton.h"
#include "presentation/GoalHud.h"
#include "presentation/HudButtonListener.h"
#include "presentation/HudScript.h"
#include "presentation/SoccerActionButtonHandler.h"
#include "presentation/swapSprites.h"
#include "state/GameModeManager.h"

namespace content {

namespace {

using host::GameObject;

// The fill runs from 0, empty, to 1, full.
host::Image& filled(GameObject& parent, const char* name, float fill) {
  auto& image = addChild(parent, name).AddComponent<host::Image>();
  image.setType(host::Image::Type::Filled);
  image.setFillAmount(fill);
  return image;
}

// Returns the object it was given, so a caller can create, hide and store it in one expression.
GameObject& hidden(GameObject& g) {
  g.SetActive(false);
  return g;
}

host::Text& hiddenText(GameObject& parent, const char* name) {
  host::Text& t = addText(parent, name, "");
  // Hides the text's whole object, so showing it again takes SetActive on that object.
  t.gameObject().SetActive(false);
  return t;
}

// A control bound to the HUD by pointer down and up, with its pressed overlay.
host::Button& control(GameObject& parent, GameObject& hud, const char* name, const char* label, const char* down,
                      const char* up) {
  host::Button& b = addButton(parent, name, label);
  GameObject& g = b.gameObject();
  b.onPointerDown.AddBinding(&hud, down);
  // With a null up name the HUD hears nothing of the release, but the overlay binding below is
  // still made.
  if (up) b.onPointerUp.AddBinding(&hud, up);
  auto& overlay = g.AddComponent<swapSprites>();
  GameObject& pressed = addChild(g, "Pressed");
  pressed.AddComponent<host::Image>();
  pressed.SetActive(false);
  overlay.overLay = &pressed;
  // A second pair of bindings on the same events, aimed at the button's own object, where
  // swapSprites sits. One press therefore reaches both the HUD and the overlay.
  b.onPointerDown.AddBinding(&g, "press");
  b.onPointerUp.AddBinding(&g, "release");
  return b;
}

}  // namespace

MatchHud buildMatchHud(CoreGame& core, Ball& ball) {
  // The controls: the HUD screen (destroyed at full time) and its listener.
  GameObject& screen = *GameObject::Create("HUD");
  makeScreenRoot(screen, 1);
  screen.setTag("HUD");
  GameObject& root = addChild(screen, "Controls");
  // The two tags mark different objects: "HUD" is the whole screen, "HudButtonListener" the child
  // that receives the button calls.
  root.setTag("HudButtonListener");
  HudButtonListener& hud = root.AddComponent<HudButtonListener>();
  hud.sphere = &ball;

  GameObject& actions = addChild(root, "ActionButtons");
  // The last two strings of each call name methods on the listener. They are plain text, so
  // renaming a method there must be repeated here.
  host::Button& pass = control(actions, root, "Pass", "PASS", "passButtonPressed", "passButtonReleased");
  host::Button& kick = control(actions, root, "Kick", "SHOOT", "kickButtonPressed", "kickButtonReleased");
  host::Button& sprint = control(actions, root, "Sprint", "SPRINT", "sprintButtonPressed", "sprintButtonReleased");
  host::Button& power = control(actions, root, "PowerKick", "POWER", "powerButtonPressed", "powerButtonReleased");
  host::Button& change = control(actions, root, "Switch", "SWITCH", "switchPlayerButton", "switchPlayerButtonRelease");
  // Revealed one by one after the pre-match panel.
  for (host::Button* b : {&pass, &kick, &change}) b->gameObject().SetActive(false);
  // The hints are added in the order pass, kick, switch, the same order as the buttons hidden
  // above. Sprint and power kick stay visible.
  auto& reveal = actions.AddComponent<SoccerActionButtonHandler>();
  for (const char* hint : {"PassHint", "KickHint", "SwitchHint"}) {
    GameObject& h = addChild(actions, hint);
    h.AddComponent<host::Image>();
    reveal.tutorials.emplace_back(&h);
  }
  (void)power;

  host::Button& pause = addButton(root, "PauseButton", "II");
  pause.onClick.AddBinding(&root, "pauseButtonClicked");
  // A challenge level's instruction, again during play.
  host::Button& instructionButton = addButton(root, "ChallengeButton", "CHALLENGE");
  instructionButton.onClick.AddBinding(&root, "SeeCurrentChallenge");
  // The mode is read once, here, so it must be set before the HUD is built.
  instructionButton.gameObject().SetActive(GameModeManager::mode == GameModeManager::GameMode::WORLDMAP);
  // The goal banner's skip of the celebration.
  if (auto* banner = host::FindObjectOfType<GoalHud>(true))
    addButton(banner->gameObject(), "SkipCelebration", "SKIP").onClick.AddBinding(&root, "skipCelebrationState");
  GameObject& stick = addChild(root, "Joystick");
  stick.AddComponent<host::OnScreenStick>();
  GameObject& stickHint = hidden(addChild(root, "JoystickAnimation"));
  host::Button& dummy = addButton(root, "JoystickHint", "MOVE");
  dummy.onClick.AddBinding(&root, "joystickDummyButtonClicked");
  hidden(dummy.gameObject());

  host::Button& refill = addButton(root, "ReFillsprintBar", "REFILL");
  // Two buttons share GetRewarded, and each passes its own object as the argument so that the
  // method can tell which one was pressed.
  refill.onClick.AddBinding(&root, "GetRewarded", host::MethodArg(host::Ref<GameObject>(&refill.gameObject())));
  hidden(refill.gameObject());
  host::Button& simulate = addButton(root, "SimulateMatch", "SIMULATE");
  // Unlike the refill button, this one is left visible.
  simulate.onClick.AddBinding(&root, "GetRewarded", host::MethodArg(host::Ref<GameObject>(&simulate.gameObject())));

  // The power shot's fire button, shown by the ball during the wind-up.
  host::Button& fire = addButton(root, "PowerShot", "FIRE");
  // Bound to pointer down although the method's name speaks of a release, so the call comes as
  // soon as the button is touched.
  fire.onPointerDown.AddBinding(&root, "PowerKickButtonReleased");
  hidden(fire.gameObject());
  ball.powerButton = &fire.gameObject();

  // Bars, gauges, labels.
  hud.sprintBar = &filled(root, "SprintBar", 0);
  hud.shootPower = &filled(root, "ShootPower", 0);
  GameObject& slider = hidden(addChild(root, "PowerSlider"));
  // The listener keeps the slider while its object is hidden; setting the reference does not show
  // it.
  hud.powerSlider = &slider.AddComponent<host::Slider>();
  hud.PowerKickRemaining = &addText(root, "PowerKickRemaining", "");
  GameObject& overHead = addChild(root, "PlayerSprintBar");
  hud.playersprintBar = &overHead;
  // Starts full, while the two bars above start empty.
  hud.playersprintFiller = &filled(overHead, "Filler", 1);
  hud.notificationLabel = &addText(root, "NotificationLabel", "");
  hud.notificationLabel->gameObject().AddComponent<host::Localize>();
  hidden(hud.notificationLabel->gameObject());
  hud.team1flag = &addChild(root, "Team1Flag").AddComponent<host::Image>();
  hud.team2flag = &addChild(root, "Team2Flag").AddComponent<host::Image>();
  // No reference to either name text is kept here; the two differ only in their object names.
  addText(root, "Team1Name", "").gameObject().AddComponent<HudScript>();
  addText(root, "Team2Name", "").gameObject().AddComponent<HudScript>();
  hud.ppgLabel = &addText(root, "PpgLabel", "");
  hidden(hud.ppgLabel->gameObject());

  // The controls tutorial's prompts.
  // The score bar with the clock is the match's own screen.
  hud.ScorerBarAndTime = host::Find("ScorerBarAndTime");
  // The instruction line is up unless a match's start takes it down.
  hud.ShootButtonInstruction = &addText(root, "ShootButtonInstruction", "");
  hud.StartTutorialText = &hiddenText(root, "StartTutorialText");
  hud.CompleteTutorialText = &hiddenText(root, "CompleteTutorialText");
  // Each hand points at its button.
  for (auto [field, name, points] : {std::tuple{&hud.HandPointerOnPassButton, "HandPointerOnPassButton", "-> PASS"},
                                     std::tuple{&hud.HandPointerOnKickButton, "HandPointerOnKickButton", "-> SHOOT"},
                                     std::tuple{&hud.HandPointerOnSprintButton, "HandPointerOnSprintButton", "-> SPRINT"}}) {
    // field is the address of one of the listener's members, so the assignment at the end of the
    // loop body stores the hand there. The hands start hidden.
    GameObject& hand = hidden(addChild(root, name));
    hand.AddComponent<host::Image>();
    addText(hand, "Points", points);
    *field = &hand;
  }
  GameObject& dialog = addChild(root, "TutorialDialog");
  hud.TutorialDialog = &dialog;
  hud.TutorialDialogText = &addText(dialog, "TutorialDialogText", "");
  addButton(dialog, "TutorialDialogClose", "OK").onClick.AddBinding(&root, "TutorialDialogDisable");
  // Switched off after its children are in place, which hides the text and the close button along
  // with it.
  dialog.SetActive(false);

  hud.Pass = &pass.gameObject();
  hud.Kick = &kick.gameObject();
  hud.Sprint = &sprint.gameObject();
  hud.switchButton = &change.gameObject();
  hud.ReFillsprintBar = &refill.gameObject();
  hud.joystickDummyButton = &dummy.gameObject();

  // The match HUD the controller hides at its start, at goals and at half time.
  core.gameplayHud = &screen;
  // The true argument includes goals that are inactive at this point, which would otherwise miss
  // the reference.
  for (Goal* goal : host::FindObjectsOfType<Goal>(true)) goal->gameplayHud = &screen;
  core.actionButtons = &actions;
  core.joystick = &stick;
  core.joystickAnimation = &stickHint;
  // Relies on the label being the button's first child. The "Pressed" overlay is added after it in
  // control(), and putting a child in front of the label would break this lookup.
  core.passButtonHUDLabel = pass.gameObject().transform().GetChild(0)->gameObject().GetComponent<host::Text>();
  core.passButtonHUDLabel->gameObject().AddComponent<host::Localize>();
  core.passButtonHUDSprite = pass.gameObject().GetComponent<host::Image>();
  // The controller gets the pass button's image together with a pass and a slide sprite, so it can
  // change the look of that one button.
  core.passSprite = host::makeSprite("PassButton", {128, 128});
  core.slideSprite = host::makeSprite("SlideButton", {128, 128});

  // The pre-match panel over the pitch.
  GameObject& panel = *GameObject::Create("PreMatchPanel");
  makeScreenRoot(panel, 2);
  auto& start = panel.AddComponent<CutSceneButton>();
  host::Button& play = addButton(panel, "StartButton", "PLAY");
  // The click goes to the panel itself, where CutSceneButton was just added.
  play.onClick.AddBinding(&panel, "disableMe");
  start.StartDilogText = play.gameObject().transform().GetChild(0)->gameObject().GetComponent<host::Text>();
  // These are the same objects the listener and the controller hold, so a change of visibility
  // made by the panel's script shows for them too.
  start.actionButtons = &actions;
  start.PauseButton = &pause.gameObject();
  start.Joystick = &stick;
  // Reuses the result of the lookup above, so the panel and the listener work on the same score
  // bar.
  start.ScoreCArd = hud.ScorerBarAndTime;
  // Only this part of the panel starts hidden; the challenge dialog and the skill panel are left
  // active here.
  start.TrainingSprite = &hidden(addChild(panel, "TrainingSprite"));
  start.TrainingSprite->AddComponent<host::Image>();
  addText(*start.TrainingSprite, "Hint", "Move with the stick, press PASS to pass, hold SHOOT to shoot");
  GameObject& challenge = addChild(panel, "ChallengeInstructionDialog");
  start.ChallengeInstructionDialog = &challenge;
  start.instruction = &addText(challenge, "Instruction", "");
  start.instruction->gameObject().AddComponent<host::Localize>();
  GameObject& skills = addChild(panel, "SkillPanel");
  start.skillPanel = &skills;
  auto& boost = skills.AddComponent<BoostUpShoot>();
  // The three boost buttons get no click binding here; they are only handed to BoostUpShoot.
  boost.speed = &addButton(skills, "BoostSpeed", "SPEED 90 (AD)");
  boost.attack = &addButton(skills, "BoostAttack", "ATTACK 90 (AD)");
  boost.power = &addButton(skills, "BoostPower", "POWER 90 (AD)");
  boost.startButton = &play.gameObject();

  // Both pointers refer to components owned by their game objects, so the caller must not delete
  // them or use them after those objects are destroyed. For the listener that means full time at
  // the latest, when the HUD screen goes.
  return {&hud, &start};
}

}  // namespace content
