// "challengeInGameDialogue": the dialog that ends or pauses a drill.
#include "content/modes/practice_screens.h"
#include "content/ui_build.h"
#include "host/engine.h"
#include "host/localization.h"
#include "host/ui/ui.h"
#include "modes/TrainingDialogManager.h"

namespace content {

namespace {

// A main button: its icon first, then the label naming the icon.
host::Button& iconButton(host::GameObject& parent, const char* name) {
  host::GameObject& g = addChild(parent, name);
  // This image is the button's own background; the picture that changes with the button's role
  // belongs to the Icon child. Code that finds children by position relies on Icon coming before
  // Text.
  g.AddComponent<host::Image>();
  auto& b = g.AddComponent<host::Button>();
  addChild(g, "Icon").AddComponent<host::Image>();
  addText(g, "Text", "");
  return b;
}

host::Image& filler(host::GameObject& parent) {
  auto& fill = addChild(parent, "Countdown").AddComponent<host::Image>();
  // A filled image draws only the part given by its fill amount, so with 0 the countdown is
  // invisible until someone raises it.
  fill.setType(host::Image::Type::Filled);
  fill.setFillAmount(0);
  return fill;
}

}  // namespace

// Builds the dialog once and returns the same prefab afterwards. The builder creates the widgets
// section by section and stores them in TrainingDialogManager, which can then show or hide what a
// given result needs. Texts that depend on the drill start empty.
host::PrefabRef drillDialogTemplate() {
  static host::PrefabRef p = host::makePrefab("ChallengeInGameDialogue", [](host::GameObject& root) {
    makeModalRoot(root, 6);
    auto& d = root.AddComponent<TrainingDialogManager>();
    d.summaryStatus = &addText(root, "Status", "");
    // Sits on the same object as the status text, so the status can be shown as a translated term.
    d.summaryStatus->gameObject().AddComponent<host::Localize>();
    d.summaryStatusImage = &addChild(root, "StatusImage").AddComponent<host::Image>();
    d.summaryTitle = &addText(root, "DrillTitle", "");
    addText(root, "ObjectivesLabel", "GOALS");
    d.summaryObjective = &addText(root, "Objectives", "");
    addText(root, "AttemptsLabel", "MISSES");
    d.summaryAttempts = &addText(root, "Attempts", "");

    host::GameObject& rank = addChild(root, "Rank");
    d.playerLevel = &addChild(rank, "RankBar").AddComponent<host::Slider>();
    d.summaryPlayerCurrentLevel = &addText(rank, "RankNow", "");
    d.summaryPlayerNextLevel = &addText(rank, "RankNext", "");

    host::GameObject& reward = addChild(root, "Reward");
    d.rewardObject = &reward;
    addText(reward, "CoinsLabel", "COINS");
    d.CoinsEarned = &addText(reward, "CoinsEarned", "");
    // The doubled reward is paid when its ad's reward arrives.
    d.doubleCoins = &addButton(reward, "DoubleButton", "x2 WATCH AD");
    // Only this button and SkipByAdButton are bound here by method name. The other buttons are
    // just handed to the manager as pointers.
    d.doubleCoins->onClick.AddBinding(&root, "ShowRewardedAd");
    host::Button& collect = addButton(root, "CollectButton", "COLLECT");
    d.GetRewardButton = &collect;
    d.rewardText = &addText(collect.gameObject(), "Amount", "");

    host::Button& skip = addButton(root, "SkipButton", "SKIP LEVEL");
    d.skipLevelButton = &skip;
    d.skipAmntText = &addText(skip.gameObject(), "Price", "");
    // Both skip buttons get a filler of their own, so their countdowns can run separately.
    d.skipFillerImage = &filler(skip.gameObject());
    host::Button& skipAd = addButton(root, "SkipByAdButton", "SKIP BY AD");
    skipAd.onClick.AddBinding(&root, "SkipLevelByAd");
    d.skipByAd = &skipAd;
    d.skipByAdFillerImage = &filler(skipAd.gameObject());

    // Neither side button has a fixed role: both start without icon or label, and the four sprites
    // below are the icons to choose from.
    d.LeftButton = &iconButton(root, "LeftButton");
    d.RightButton = &iconButton(root, "RightButton");
    d.RestartSprite = host::makeSprite("Restart", {96, 96});
    d.HomeSprite = host::makeSprite("Home", {96, 96});
    d.NextSprite = host::makeSprite("Next", {96, 96});
    d.ResumeSprite = host::makeSprite("Resume", {96, 96});

    host::GameObject& rewarded = addChild(root, "RewardedPanel");
    d.rewardOkButton = &addButton(rewarded, "RewardOkButton", "OK");
    // The OK button is inside this panel and so stays hidden with it.
    rewarded.SetActive(false);
    d.RewardedDialog = &rewarded;
    host::GameObject& gift = addChild(root, "Gift");
    d.giftImg = &gift;
    // Only the transforms of these two empty objects are kept, as they serve as positions.
    d.coinIcon = &addChild(root, "CoinIcon").transform();
    d.coinspawner = &addChild(root, "CoinSpawner").transform();
  });
  return p;
}

}  // namespace content
