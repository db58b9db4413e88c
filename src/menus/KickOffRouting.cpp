/*
 * Splits a kick-off into deciding and doing. routeFor turns mode, level kind and entry into a
 * Route without loading anything, current supplies it with the stored game state, and follow
 * performs the load. The first-time flags are read while deciding and written only in follow, so
 * asking for a route does not use up a cut-scene's first showing.
 */
#include "menus/KickOffRouting.h"

#include "host/log.h"
#include "host/prefs.h"
#include "modes/PenaltyLevel.h"
#include "shell/InstantiateMenuManager.h"
#include "shell/Screens.h"
#include "state/ControllerScript.h"
#include "state/GameConstants.h"
#include "state/PrefKeys.h"
#include "state/StoredIndex.h"

using Mode = GameModeManager::GameMode;
using Kind = KickOffRouting::Route::Kind;
using LevelKind = MayhemLevel::MayhemType;

namespace {

// Leaves shownFlag empty, so following this route stores nothing and the cut-scene can play again
// next time.
KickOffRouting::Route cutScene(CutSceneStates c, KickOffRouting::Stadium stadium) {
  KickOffRouting::Route r;
  r.kind = Kind::CutScene;
  r.cutScene = c;
  r.stadium = stadium;
  return r;
}

// The cut-scene the first time (remembered under flag), the scene directly afterwards.
KickOffRouting::Route firstTimeOnly(CutSceneStates c, KickOffRouting::Scene scene, std::string_view flag) {
  // Any stored value other than 1, or none at all, counts as not yet shown.
  if (host::Prefs::GetInt(flag, 0) == 1) {
    KickOffRouting::Route r;
    r.kind = Kind::Scene;
    r.scene = scene;
    return r;
  }
  KickOffRouting::Route r = cutScene(c, KickOffRouting::Stadium::None);
  r.shownFlag = flag;
  return r;
}

// Used for the log line in follow only; it has no say in what is loaded.
const char* leadInName(CutSceneStates c) {
  switch (c) {
    case CutSceneStates::Entrance: return "entrance";
    case CutSceneStates::Penalty: return "penalty";
    case CutSceneStates::Training: return "training";
    default: return "other";
  }
}

// Serves both the training mode and the map's drills, so they share one flag: a lead-in seen
// through one is skipped in the other.
KickOffRouting::Route drill(bool kickOff) {
  if (kickOff) return cutScene(CutSceneStates::Training, KickOffRouting::Stadium::Saved);
  return firstTimeOnly(CutSceneStates::Training, KickOffRouting::Scene::Training, keys::TrainingCutSceneShowed);
}

// The kind stays None, so leads() is false and follow logs the reason instead of loading.
KickOffRouting::Route nowhere(std::string why) {
  KickOffRouting::Route r;
  r.why = std::move(why);
  return r;
}

// The ladder's level at the stored current challenge (level 0 for a bad index); nothing without a ladder.
const MayhemLevel* currentLadderLevel() {
  const InstantiateMenuManager* factory = InstantiateMenuManager::mInstance.get();
  // An empty ladder must be ruled out before the pick, because even the fallback level 0 would not
  // exist.
  if (!factory || factory->mayhemLevels.empty()) return nullptr;
  const auto& levels = factory->mayhemLevels;
  const int i = StoredIndex::pick(GameConstants::GetCurrentChallengeToPlay(), levels.size(), "challenge level");
  return levels[static_cast<size_t>(i)].get();
}

}  // namespace

// The level kind counts only for WORLDMAP. For example, a Penalty level with KickOff gives the
// penalty cut-scene and Stadium::Ground, while StartGame gives the same cut-scene with
// Stadium::None once, and Scene::Penalty after its flag is stored.
KickOffRouting::Route KickOffRouting::routeFor(Mode mode, std::optional<LevelKind> levelKind, Entry entry) {
  const bool kickOff = entry == Entry::KickOff;
  switch (mode) {
    case Mode::QUICK_MATCH:
    case Mode::WORLDCUP:
    case Mode::QUARTERFINAL:
    // The versus screen leads league and sudden-death matches here too.
    case Mode::LEAGUE:
    case Mode::SUDDEN_DEATH:
      return cutScene(CutSceneStates::Entrance, kickOff ? Stadium::Saved : Stadium::None);
    case Mode::PENALTY:
      return cutScene(CutSceneStates::Penalty, kickOff ? Stadium::Saved : Stadium::None);
    case Mode::TRAINING:
      return drill(kickOff);
    case Mode::WORLDMAP:
      // Without a ladder there is no kind to choose by, so the route carries a reason rather than
      // a default scene.
      if (!levelKind) return nowhere("the challenge level to play is unknown");
      switch (*levelKind) {
        case LevelKind::Match:
          if (kickOff) return cutScene(CutSceneStates::Entrance, Stadium::Saved);
          return firstTimeOnly(CutSceneStates::Entrance, Scene::Match, keys::MatchCutSceneShowed);
        case LevelKind::Penalty:
          // Ground instead of Saved means kickOffWithSavedStadium leaves the selected stadium as
          // it is.
          if (kickOff) return cutScene(CutSceneStates::Penalty, Stadium::Ground);
          return firstTimeOnly(CutSceneStates::Penalty, Scene::Penalty, keys::PenaltyCutSceneShowed);
        // A drill of the map plays where the ladder plays it.
        case LevelKind::Training:
          return drill(kickOff);
      }
      break;
    default:
      break;
  }
  // Reached by modes without a case above and by a level kind outside the three handled ones.
  return nowhere(host::str("game mode ", static_cast<int>(mode), " has no kick-off"));
}

std::optional<LevelKind> KickOffRouting::currentLevelKind() {
  const MayhemLevel* level = currentLadderLevel();
  if (!level) return std::nullopt;
  return level->cur_MayhemType;
}

bool KickOffRouting::currentLevelIsFreeKick() { return PenaltyLevel::playsFreeKick(currentLadderLevel()); }

// The free-kick swap touches only a route that goes straight into the penalty scene; a route that
// still plays the penalty cut-scene is returned unchanged.
KickOffRouting::Route KickOffRouting::current(Entry entry) {
  const Mode mode = GameModeManager::mode;
  Route r = routeFor(mode, mode == Mode::WORLDMAP ? currentLevelKind() : std::nullopt, entry);
  // A free-kick level leads in like a penalty level, into its own scene.
  if (mode == Mode::WORLDMAP && r.kind == Kind::Scene && r.scene == Scene::Penalty && currentLevelIsFreeKick())
    r.scene = Scene::FreeKick;
  return r;
}

bool KickOffRouting::follow(const Route& route) {
  switch (route.kind) {
    case Kind::None:
      host::Log::Warning(host::str("Kick-off goes nowhere: ", route.why));
      return false;
    case Kind::CutScene:
      // From here on firstTimeOnly answers with the scene for this flag.
      if (!route.shownFlag.empty()) host::Prefs::SetInt(route.shownFlag, 1);
      // The choice of cut-scene travels through the factory, so it must be set before the load
      // below. Without a factory the load still goes ahead, with no choice handed over.
      if (auto* factory = InstantiateMenuManager::mInstance.get()) factory->cutScenetoLoad = route.cutScene;
      host::Log::Debug(host::str("Kick-off: the ", leadInName(route.cutScene), " lead-in"));
      ControllerScript::LoadCutScene();
      return true;
    case Kind::Scene:
      host::Log::Debug("Kick-off: straight into the scene");
      switch (route.scene) {
        case Scene::Match: ControllerScript::LoadGamePlayScene(); break;
        case Scene::Penalty: ControllerScript::LoadPenaltyScene(); break;
        case Scene::Training: ControllerScript::LoadTrainingScene(); break;
        case Scene::FreeKick: ControllerScript::LoadFreeKickScene(); break;
      }
      return true;
  }
  return false;
}

bool KickOffRouting::kickOffWithSavedStadium() {
  // Applied before the route is known, so the placement changes even when the kick-off then leads
  // nowhere.
  screens::applyAdPlacement(AdConstants::States::OnPlaying);
  const Route route = current(Entry::KickOff);
  // The stadium has to be selected before follow starts the load. With nothing saved, stadium 0 is
  // taken.
  if (route.stadium == Stadium::Saved) GameConstants::SetSelectedStadium(host::Prefs::GetInt(keys::Stadiums, 0));
  return follow(route);
}
