/*
 * Makes the prefab of the progress page: captions, value labels and four read-only bars.
 * PlayerAchievementsMenu on the root receives pointers to the value labels and bars, while the
 * captions are fixed text that is not handed over. No figure is computed here; the page only
 * provides the places to show them.
 */
#include "content/menus/extra_screens.h"
#include "content/ui_build.h"
#include "host/audio.h"
#include "host/ui/ui.h"
#include "menus/PlayerAchievementsMenu.h"

namespace content {

namespace {
// Every bar runs 0 to 1: the win rate, and the style values the match end stores as fractions.
host::Slider& addSlider(host::GameObject& parent, const char* name) {
  auto& s = addChild(parent, name).AddComponent<host::Slider>();
  s.setRange(0, 1);
  // The bars only show values; a player dragging one would leave it at odds with its label.
  s.setInteractable(false);
  return s;
}
}  // namespace

host::PrefabRef progressTemplate() {
  static host::PrefabRef p = host::makePrefab("PlayerAchievement", [](host::GameObject& root) {
    makePageRoot(root);
    // Added before the menu component, so the object already has an audio source when that
    // component arrives.
    root.AddComponent<host::AudioSource>();
    auto& m = root.AddComponent<PlayerAchievementsMenu>();
    m.progressIncreaseSound = host::makeAudioClip("ProgressFill", 0.1f);
    addText(root, "Title", "PROGRESS");
    addText(root, "WonTitle", "MATCHES WON");
    m.totalMatchesWonLabel = &addText(root, "totalMatchesWonLabel", "");
    addText(root, "PlayedTitle", "MATCHES PLAYED");
    m.totalMatchesPlayedLabel = &addText(root, "totalMatchesPlayedLabel", "");
    addText(root, "WinRateTitle", "WIN RATE");
    // The other value labels start empty; this one shows -- until a rate is written to it.
    m.winRateLabel = &addText(root, "winRateLabel", "--");
    m.progressSlider = &addSlider(root, "progressSlider");
    m.percentageSliderLabel = &addText(root, "percentageSliderLabel", "");
    addText(root, "GoalsTitle", "GOALS");
    m.totalGoalsLabel = &addText(root, "totalGoalsLabel", "");
    addText(root, "PassesTitle", "PASSES");
    m.totalPassLabel = &addText(root, "totalPassLabel", "");
    addText(root, "ChallengesTitle", "CHALLENGES");
    m.challengesLabel = &addText(root, "challengesLabel", "");
    addText(root, "PossessionTitle", "POSSESSION");
    // A bar and its percentage label are two separate fields, so code that changes one has to set
    // the other as well.
    m.Possession = &addSlider(root, "Possession");
    m.PossessionPercentage = &addText(root, "PossessionPercentage", "");
    addText(root, "PassingTitle", "PASSING");
    m.Passing = &addSlider(root, "Passing");
    m.PassingPercentage = &addText(root, "PassingPercentage", "");
    addText(root, "AttackingTitle", "ATTACKING");
    m.Attacking = &addSlider(root, "Attacking");
    m.AttackingPercentage = &addText(root, "AttackingPercentage", "");
    addButton(root, "ProgressHelpButton", "?").onClick.AddBinding(&root, "progressBarHelpButton");
    addButton(root, "ProgressHomeButton", "HOME").onClick.AddBinding(&root, "ExtrabuttonClicked");
  });
  return p;
}

}  // namespace content
