/*
 * Checks the training overlay: when it appears, how it steps through its states, where its hint
 * balloons go, and how the penalty shoot-out and pause menu use it. A change of state is
 * immediate, but its message, counter and hint follow about 1 s later in game time, so the cases
 * run slightly longer than that before reading them. Stored values decide whether the overlay
 * stays visible and which swipe hint a shoot-out gets, so they are set before the overlay or scene
 * is built. The fader is tested alone, on real time.
 */
#include "content/modes/tutorial_overlay.h"
#include "content/ui_build.h"
#include "host/input.h"
#include "host/ui/ui.h"
#include "modes/ControlsTutorial.h"
#include "modes/FadeInOut.h"
#include "modes/paneltyShootListener.h"
#include "modes/uTutorialManager.h"
#include "practice_fixture.h"
#include "state/GameConstants.h"

using States = uTutorialManager::TutorialStates;

namespace {

struct Tutorial : PracticeFixture {
  host::GameObject* canvas = nullptr;
  uTutorialManager* overlay = nullptr;

  // The overlay as the scenes author it, started with the stored "uTraining" and reset flag.
  void make(bool reset, int shown) {
    host::Prefs::SetInt("uTraining", shown);
    canvas = host::GameObject::Create("Canvas");
    content::makeScreenRoot(*canvas);
    overlay = &content::makeTutorialOverlay(*canvas);
    // Set before the step that starts the overlay, because the start decides from it whether to
    // stay visible.
    overlay->reset = reset;
    step();
  }
  std::string message() const { return overlay->message->text(); }
  std::string steps() const { return overlay->tutorialSteps->text(); }
  // activeInHierarchy also needs the parents to be active, so a hint inside a hidden overlay
  // counts as not shown.
  bool hintShown(const char* name) { return host::Find(name) && host::Find(name)->activeInHierarchy(); }
  bool click(const char* name) {
    host::GameObject* g = host::Find(name);
    auto* b = g ? g->GetComponent<host::Button>() : nullptr;
    // False covers a missing object, an object without a button and a press that was not accepted.
    return b && b->Press();
  }
  // One frame with the key down and one with it up, so that the next call is a new press and not a
  // held key.
  void pressT() {
    host::Input::pressKey(host::KeyCode::T);
    step();
    host::Input::releaseKey(host::KeyCode::T);
    step();
  }
};

}  // namespace

TEST_F(Tutorial, WithoutResetItShowsOnlyWhileNotYetShownAndRemembersIt) {
  for (int stored : {0, 1}) {
    SCOPED_TRACE(stored);
    fresh();
    make(false, stored);
    // A stored 0 shows the overlay and writes 1; a stored 1 hides it and stays 1.
    EXPECT_EQ(overlay->gameObject().activeSelf(), stored == 0);
    EXPECT_EQ(host::Prefs::GetInt("uTraining", 0), 1);
  }
}

TEST_F(Tutorial, TheDefaultResetShowsItAtEveryStart) {
  make(true, 1);
  EXPECT_TRUE(overlay->gameObject().activeSelf());
  EXPECT_EQ(uTutorialManager::instance.get(), overlay);
  // Just past the 1 s delay. The welcome message is itself the first of the seven steps.
  run(1.1);
  EXPECT_EQ(message(), "welcome to the training");
  EXPECT_EQ(steps(), "1 / 7");
}

TEST_F(Tutorial, SevenPressesOfTWalkEveryStateBackToWelcomeAndTheCounterWraps) {
  make(true, 0);
  run(1.1);
  struct Step {
    States state;
    const char* hint;  // shown, or nullptr
    const char* message;
    const char* steps;
  };
  // The counter starts at 1 for the first welcome and gains one with each press. The seventh press
  // would make it 8, but it wraps to 0, so the second welcome reads "0 / 7".
  const Step walk[] = {
      {States::tap, "TapHint", "tap on the button", "2 / 7"},
      {States::joystick, "JoystickHint", "move the joystick", "3 / 7"},
      {States::swipeUp, "SwipeUpHint", "swipe up the finger", "4 / 7"},
      {States::swipeRight, "SwipeRightHint", "swipe right the finger", "5 / 7"},
      {States::swipeLeft, "SwipeLeftHint", "swipe left the finger", "6 / 7"},
      {States::complete, nullptr, "congratulation, your training is completed.", "7 / 7"},
      {States::welcome, nullptr, "welcome to the training", "0 / 7"},
  };
  for (const Step& s : walk) {
    SCOPED_TRACE(s.message);
    pressT();
    // The state is checked before the delay has passed, the texts and hints after it.
    EXPECT_EQ(overlay->state, s.state);
    run(1.05);
    EXPECT_EQ(message(), s.message);
    EXPECT_EQ(steps(), s.steps);
    // All five hints are looked at, so one left on from the previous state fails the case.
    for (const char* h : {"TapHint", "JoystickHint", "SwipeUpHint", "SwipeRightHint", "SwipeLeftHint"})
      EXPECT_EQ(hintShown(h), s.hint && std::string(h) == s.hint) << h;
    // The completed tutorial hides itself 2 s later: show it again to go on stepping.
    if (s.state == States::complete) {
      run(2);
      EXPECT_FALSE(overlay->gameObject().activeSelf());
      overlay->gameObject().SetActive(true);
    }
  }
}

TEST_F(Tutorial, TwoChangesWithinTheDelayShowTheStateTwiceAndCountTwice) {
  make(true, 0);
  run(1.1);
  // ChangeState shows the current state later and does not choose the next one, so the state is
  // set by hand here.
  overlay->state = States::swipeUp;
  overlay->ChangeState();
  run(0.5);
  overlay->ChangeState();
  EXPECT_FALSE(hintShown("SwipeUpHint"));
  // The calls at 0 s and 0.5 s are each shown 1 s later. At 1.1 s only the first has arrived,
  // giving 2; at 1.6 s the second has too, giving 3, though the state is the same.
  run(0.6);
  EXPECT_EQ(steps(), "2 / 7");
  run(0.5);
  EXPECT_EQ(steps(), "3 / 7");
  EXPECT_TRUE(hintShown("SwipeUpHint"));
}

TEST_F(Tutorial, ItsDelayedStepsWaitWhileTheGameIsPausedAndItsHandleDiesWithIt) {
  make(true, 0);
  host::Time::setTimeScale(0);
  // Three seconds are well past the delay, so an empty message shows that the wait follows the
  // time scale.
  run(3);
  EXPECT_EQ(message(), "");
  host::Time::setTimeScale(1);
  run(1.1);
  EXPECT_EQ(message(), "welcome to the training");
  // The overlay sits under the canvas and is destroyed with it; the static instance must then read
  // null.
  host::Destroy(canvas);
  step();
  EXPECT_EQ(uTutorialManager::instance.get(), nullptr);
}

TEST_F(Tutorial, HintBalloonsGoToTheirCornerMirroredWithTheirTextReadingNormally) {
  make(true, 0);
  // The welcome state leaves the tap balloon off, so it is switched on by hand.
  host::GameObject& g = *overlay->tap;
  g.SetActive(true);
  auto& balloon = *g.GetComponent<ControlsTutorial>();
  auto& rect = *g.GetComponent<host::RectTransform>();
  struct Case {
    ControlsTutorial::TutorialOrientation o;
    host::Vector2 anchor, position, scale;
  };
  using O = ControlsTutorial::TutorialOrientation;
  // The scale follows the corner: x is -1 on the right, y is -1 at the top. TopRight therefore has
  // both mirrored.
  for (Case c : {Case{O::TopLeft, {0, 1}, {428, -348}, {1, -1}}, Case{O::TopRight, {1, 1}, {-428, -348}, {-1, -1}},
                 Case{O::BottonLeft, {0, 0}, {891, 638}, {1, 1}}, Case{O::BottomRight, {1, 0}, {-793, 565}, {-1, 1}}}) {
    SCOPED_TRACE(static_cast<int>(c.o));
    balloon.ShowDiscription(static_cast<int>(c.o));
    EXPECT_EQ(rect.anchorMin(), c.anchor);
    EXPECT_EQ(rect.anchorMax(), c.anchor);
    EXPECT_EQ(rect.pivot(), (host::Vector2{0.5f, 0.5f}));
    EXPECT_EQ(rect.anchoredPosition(), c.position);
    EXPECT_EQ(g.transform().localScale(), (host::Vector3{c.scale.x, c.scale.y, 1}));
    // The child repeats the parent's scale, and -1 times -1 is 1, so the text inside a mirrored
    // balloon is not mirrored.
    EXPECT_EQ(g.transform().GetChild(0)->localScale(), g.transform().localScale());
  }
  // Centre, and any other value, leave the balloon where the last corner put it.
  for (int o : {4, 9}) {
    balloon.ShowDiscription(o);
    EXPECT_EQ(rect.anchoredPosition(), (host::Vector2{-793, 565}));
    EXPECT_EQ(g.transform().localScale(), (host::Vector3{-1, 1, 1}));
  }
}

TEST_F(Tutorial, ABothFaderFadesInAfterItsDelayThenOutAndHidesOnRealTime) {
  host::GameObject* g = host::GameObject::Create("Fader");
  auto& image = g->AddComponent<host::Image>();
  host::GameObject::Create("Child", &g->transform());
  // Kept inactive while the fader's fields are set, so that it starts with these values and not
  // its defaults.
  g->SetActive(false);
  auto& fader = g->AddComponent<FadeInOut>();
  fader.faderType = FadeInOut::FaderType::Both;
  fader.uIType = FadeInOut::UIType::Image;
  fader.fadeFactor = 0.1f;
  fader.delayBefore = 0.5f;
  fader.DelayMid = 1;
  // With game time stopped, progress can only come from real time.
  host::Time::setTimeScale(0);
  g->SetActive(true);
  step();
  EXPECT_EQ(image.color().a, 0);
  // The checks at 0.4 s and 0.6 s lie on either side of the 0.5 s delay.
  run(0.4);
  EXPECT_FALSE(fader.isFadeIn);
  run(0.2);
  EXPECT_TRUE(fader.isFadeIn);
  run(0.3);  // ten frames of 0.1 each
  EXPECT_FALSE(fader.isFadeIn);
  EXPECT_NEAR(image.color().a, 0.9f, 1e-4f) << "the last colour applied is the one before the final step";
  // Counted from activation, the next checks fall at 1.6 s and 1.8 s. The fade-out begins between
  // them: 0.5 s of delay, the short fade-in, then 1 s of DelayMid.
  run(0.7);
  EXPECT_FALSE(fader.isFadeOut);
  run(0.2);
  EXPECT_TRUE(fader.isFadeOut);
  run(0.4);
  EXPECT_FALSE(g->activeSelf());
}

TEST_F(Tutorial, TheShootOutPicksTheSwipeHintByTheShootOutsPlayed) {
  struct Case {
    int played, after;
    const char* hint;  // nullptr: the overlay is hidden
  };
  // Loading the scene adds one to the count until it reaches 3. The first two shoot-outs teach the
  // right swipe and the third the left; with 3 already played the overlay stays hidden and the
  // count stops.
  for (Case c : {Case{0, 1, "SwipeRightHint"}, Case{1, 2, "SwipeRightHint"}, Case{2, 3, "SwipeLeftHint"},
                 Case{3, 3, nullptr}}) {
    SCOPED_TRACE(c.played);
    fresh();
    host::Prefs::SetInt("PaneltyPlayed", c.played);
    GameModeManager::mode = GameModeManager::GameMode::PENALTY;
    ASSERT_TRUE(boot("PenaltyScene", "PenaltyCanvas"));
    EXPECT_EQ(GameConstants::GettotalNumberOfPaneltyPlayed(), c.after);
    run(1.1);
    // The argument lets the search find inactive objects too, which the last case needs because
    // its overlay is hidden.
    auto* tutorial = host::FindObjectOfType<uTutorialManager>(true);
    ASSERT_NE(tutorial, nullptr);
    EXPECT_EQ(tutorial->gameObject().activeSelf(), c.hint != nullptr);
    if (c.hint) { EXPECT_TRUE(hintShown(c.hint)); }
  }
}

TEST_F(Tutorial, ThePauseMenuHidesTheOverlaysPanelAndLeavesItHidden) {
  GameModeManager::mode = GameModeManager::GameMode::PENALTY;
  ASSERT_TRUE(boot("PenaltyScene", "PenaltyCanvas"));
  ASSERT_NE(uTutorialManager::instance.get(), nullptr);
  // The panel is a separate object from the overlay, and it is the part that pausing switches off.
  host::GameObject& panel = *uTutorialManager::instance->panel;
  EXPECT_TRUE(panel.activeSelf());
  ASSERT_TRUE(click("PauseButton"));
  step();
  EXPECT_FALSE(panel.activeSelf());
  // Resuming does not bring the panel back, so code that restores it on resume would fail here.
  ASSERT_TRUE(click("ResumeButton"));
  step();
  EXPECT_FALSE(panel.activeSelf());
}
