/*
 * Turns the position of a scrolling strip into the choice of the player's team. Start names the
 * flags after their sprites, and FixedUpdate first scrolls the strip by itself until the player's
 * current team is in the detector, then passes every newly arrived flag to flagEntered. The
 * detector object's own name carries the picked team from there to StopMoving and UpdateNewTeam. A
 * changed pick needs one confirmed warning; after that each stop is applied at once. Applying it
 * stores the team, redraws a clashing opponent and loads the squad into
 * CountrySelection::playerNames.
 */
#include "competitions/TeamsDetector.h"

#include <cmath>

#include "competitions/CountrySelection.h"
#include "competitions/SelectEnemyPlayerScript.h"
#include "competitions/SquadFile.h"
#include "host/engine.h"
#include "host/log.h"
#include "host/text_escape.h"
#include "host/random.h"
#include "host/services/analytics.h"
#include "host/ui/image.h"
#include "menus/WelcomeMenuListener.h"
#include "shell/AlertDialogManager.h"
#include "shell/InstantiateMenuManager.h"
#include "shell/Screens.h"
#include "state/ControllerScript.h"
#include "state/GameConstants.h"
#include "state/GameModeManager.h"

using host::Log;
using host::str;

// Works on a view and copies just the result. "Brazil /3" gives "Brazil"; a name without a slash
// is used whole, because find then returns npos, and a blank one gives an empty string.
std::string TeamsDetector::teamOf(const std::string& flagName) {
  std::string_view first(flagName);
  first = first.substr(0, first.find('/'));
  const char* ws = " \t\r\n\v\f";
  const size_t b = first.find_first_not_of(ws);
  if (b == std::string_view::npos) return {};
  return std::string(first.substr(b, first.find_last_not_of(ws) - b + 1));
}

// Start passes "disableVertical" to Invoke as text, so that string has to stay equal to the one
// exposed here.
TeamsDetector::TeamsDetector() {
  exposeMethod("StopMoving", [this] { StopMoving(); });
  exposeMethod("UpdateNewTeam", [this] { UpdateNewTeam(); });
  exposeMethod("AlertDialogCloseButtonClicked", [this] { AlertDialogCloseButtonClicked(); });
  exposeMethod("disableVertical", [this] { disableVertical(); });
}

void TeamsDetector::Start() {
  if (scroller) {
    scroller->horizontal = GameModeManager::mode != GameModeManager::GameMode::WORLDCUP;
    scroller->vertical = true;
  }
  // Vertical scrolling is on for the first second, then this delayed call turns it off.
  Invoke("disableVertical", 1);
  SelectEnemyPlayerScript* versus = mainScript.get();
  InstantiateMenuManager* factory = InstantiateMenuManager::mInstance.get();
  if (!versus) return;
  const auto& flags = versus->Flags;
  // The first and last entries of Flags get neither sprite nor name. Entry j takes sprite j - 1,
  // so Flags[3] shows flagsSprites[2] and is named after that sprite with "/2" added, which teamOf
  // cuts off again.
  for (size_t j = 1; j + 1 < flags.size(); ++j) {
    host::GameObject* flag = flags[j].get();
    const host::SpriteRef sprite =
        factory && j - 1 < factory->flagsSprites.size() ? factory->flagsSprites[j - 1] : host::SpriteRef();
    if (!flag || !sprite) continue;
    if (auto* image = flag->GetComponent<host::Image>()) image->setSprite(sprite);
    flag->setName(sprite->name + "/" + std::to_string(j - 1));
  }
  // Makes the first named flag the starting pick, so the detector's name is already a team when
  // FixedUpdate compares it with the player's team.
  if (flags.size() > 2 && flags[1]) {
    currentSelectedObj = flags[1].get();
    gameObject().setName(teamOf(currentSelectedObj->name()));
    if (versus->team1Name) versus->team1Name->setText(gameObject().name());
    Log::Debug(str("current selected team is: ", versus->team1Name ? versus->team1Name->text() : std::string(),
                   "name is: ", gameObject().name()));
  }
}

host::GameObject* TeamsDetector::flagAtDetector() const {
  SelectEnemyPlayerScript* versus = mainScript.get();
  if (!versus) return nullptr;
  const float at = transform().position().x;
  for (const auto& ref : versus->Flags) {
    host::GameObject* flag = ref.get();
    if (!flag || !flag->activeInHierarchy() || !flag->CompareTag("TeamFlags")) continue;
    auto* rect = flag->GetComponent<host::RectTransform>();
    if (!rect) continue;
    // Corners 0 and 2 are diagonal opposites; min and max keep left below right even for a
    // mirrored flag.
    const auto corners = rect->GetWorldCorners();
    const float left = std::min(corners[0].x, corners[2].x), right = std::max(corners[0].x, corners[2].x);
    // The right edge is excluded, so where two flags touch, the shared edge belongs to one of
    // them. Height is not compared.
    if (at >= left && at < right) return flag;
  }
  return nullptr;
}

void TeamsDetector::FixedUpdate() {
  const float dt = host::Time::deltaTime();
  // Adds elapsed seconds to the scale: from 0.78 to 1.5 takes about 0.72 seconds.
  // ScaleCurrentObject waits for this growth and ends it.
  if (isScaling && currentSelectedObj) {
    host::Transform& t = currentSelectedObj->transform();
    t.setLocalScale(t.localScale() + host::Vector3{dt, dt, dt});
  }
  // The opening scroll. At 0.06187 per second the whole strip would take about 16 seconds. While
  // firstTime is false flagEntered does not call StopMoving, so the flags passing by raise no
  // warning.
  if (!firstTime) {
    if (gameObject().name() != ControllerScript::team1Name && scroller && scrollValue < 1) {
      scrollValue += scrollingFactor * dt;
      scroller->setHorizontalNormalizedPosition(scrollValue);
    } else {
      // The player's team is in the detector, or the strip ends without it.
      firstTime = true;
    }
  }
  // What a trigger in the strip's middle reports: the flag that came into it.
  host::GameObject* now = flagAtDetector();
  // Reports a flag once on arrival, not on each step it stays. A gap sets inDetector_ to null, so
  // the same flag coming back counts as a new arrival.
  if (now != inDetector_.get()) {
    inDetector_ = now;
    if (now) flagEntered(*now);
  }
}

void TeamsDetector::flagEntered(host::GameObject& flag) {
  if (!flag.CompareTag("TeamFlags")) return;
  currentSelectedObj = &flag;
  gameObject().setName(teamOf(flag.name()));
  if (SelectEnemyPlayerScript* versus = mainScript.get())
    if (versus->team1Name) versus->team1Name->setText(gameObject().name());
  if (SelectedImage) {
    // With false the marker keeps its local values under the new parent; the zero anchored
    // position then puts it on the flag's anchor.
    SelectedImage->transform().SetParent(&flag.transform(), false);
    SelectedImage->setAnchoredPosition({0, 0});
  }
  if (firstTime) StopMoving();
  // A flag may arrive while the previous one is still growing. Stopping the old routine keeps a
  // single one in charge of isScaling and the scales.
  if (scaling_) StopCoroutine(scaling_);
  scaling_ = StartCoroutine(ScaleCurrentObject());
}

// Shrinks every flag first, so the one picked before loses its size, then waits while FixedUpdate
// enlarges the current one. The last step can overshoot, hence the final exact maxScale.
host::Routine TeamsDetector::ScaleCurrentObject() {
  isScaling = true;
  if (SelectEnemyPlayerScript* versus = mainScript.get())
    for (const auto& ref : versus->Flags)
      if (ref) ref->transform().setLocalScale({initialScale, initialScale, initialScale});
  co_await host::WaitUntil([this] {
    return !currentSelectedObj || currentSelectedObj->transform().localScale().x >= maxScale;
  });
  if (currentSelectedObj) currentSelectedObj->transform().setLocalScale({maxScale, maxScale, maxScale});
  isScaling = false;
  scaling_ = {};
  Log::Debug(str("cur: ", currentSelectedObj ? currentSelectedObj->name() : std::string()));
}

// Asks once: nothing here clears isShowedWarning, so later stops without approval neither ask
// again nor change the team. The player's own team raises no warning.
void TeamsDetector::StopMoving() {
  if (!isShowedWarning && !isApprovedWarning && gameObject().name() != ControllerScript::team1Name) {
    isShowedWarning = true;
    auto& confirm = AlertDialogManager::AlertDialogConfirmButtonClicked;
    // Removing before adding keeps a single registration, so one confirmation runs the handler
    // once.
    confirm.remove(this, &TeamsDetector::AlertDialogConfirmedButtonClicked);
    confirm.add(this, &TeamsDetector::AlertDialogConfirmedButtonClicked);
    screens::showAlert(kWarning, true, false);
  }
  if (isApprovedWarning) UpdateNewTeam();
}

void TeamsDetector::AlertDialogConfirmedButtonClicked() {
  // The confirm event is shared by other dialogs; staying registered would make their
  // confirmations change the team.
  AlertDialogManager::AlertDialogConfirmButtonClicked.remove(this, &TeamsDetector::AlertDialogConfirmedButtonClicked);
  isApprovedWarning = true;
  // Takes the team in the detector at the moment of confirmation, which may differ from the one
  // that raised the warning.
  UpdateNewTeam();
  try {
    host::Analytics::current().CustomEvent("My Team", {{"MyTeamName_", ControllerScript::team1Name}});
  } catch (const std::exception& e) {
    Log::Error(e.what());
  }
}

void TeamsDetector::UpdateNewTeam() {
  const std::string picked = teamOf(gameObject().name());
  // Compared before team1Name is overwritten, since afterwards the two would be equal and the
  // world cup would never be reset.
  const bool changed = picked != ControllerScript::team1Name;
  ControllerScript::team1Name = picked;
  if (picked == ControllerScript::team2Name) {
    // The opponent is the player's team now: another is drawn.
    const int count = static_cast<int>(ControllerScript::getArrayOfTopInternationalTeams.size());
    // The upper bound is exclusive, so index 0 is not drawn. If the draw hits the player's team,
    // its neighbour is taken: with ten teams 4 becomes 5, and 9, the last, becomes 8.
    int r = host::Random::Range(1, count);
    if (ControllerScript::getTeamNameInt(r) == ControllerScript::team1Name) r = r + 1 < count ? r + 1 : r - 1;
    WelcomeMenuListener::randomOpponent = r;
    if (SelectEnemyPlayerScript* versus = mainScript.get()) versus->randomQuickSelection();
  }
  // The order matters: SettingTeamPlayers fetches the built-in squad for the new team1Name,
  // checkForTeam writes it out if the team has no file yet, and LoadFromXml reads that file.
  SettingTeamPlayers();
  GameConstants::saveMySelectedTeam(picked);
  checkForTeam();
  LoadFromXml();
  // The same team again keeps the world cup.
  if (changed) GameConstants::wcQuitAndResetStaticVariables();
  screens::refreshHeaderCoins();
}

void TeamsDetector::AlertDialogCloseButtonClicked() {
  // Closed first, so that the versus screen opens anew.
  if (SelectEnemyPlayerScript* versus = mainScript.get()) screens::close(*versus);
  screens::open("versusMenu");
}

void TeamsDetector::disableVertical() {
  if (scroller) scroller->vertical = false;
}

void TeamsDetector::SettingTeamPlayers() {
  team = SquadFile::squadTextNumber(ControllerScript::team1Name);
  xmlContentPlayer = SquadFile::builtInSquad(ControllerScript::team1Name);
}

void TeamsDetector::checkForTeam() {
  if (!xmlContentPlayer.empty()) SquadFile::seedIfMissing(teamOf(gameObject().name()), xmlContentPlayer);
}

// Reads into a copy and assigns it after success, so a missing or unreadable file leaves the
// shared names as they were.
void TeamsDetector::LoadFromXml() {
  SquadFile::Names names = CountrySelection::playerNames;
  if (!SquadFile::exists(ControllerScript::team1Name)) return;
  if (host::XmlStatus st = SquadFile::read(ControllerScript::team1Name, names); !st) {
    Log::Warning(str("Squad of ", host::quoted(ControllerScript::team1Name), " not read: ", st.message));
    return;
  }
  CountrySelection::playerNames = names;
}
