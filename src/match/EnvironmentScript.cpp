/*
 * Shows one stadium out of a table, switches the weather effects, finds named scene objects and
 * merges an extra scene into a loaded one. The static calls reach the scene's data through the
 * instance that Awake sets. Until then they change nothing, and the lookups return null. Loading
 * is the exception: it runs as a coroutine on the object itself and spans several frames.
 */
#include "match/EnvironmentScript.h"

#include <algorithm>
#include <cctype>

#include "host/engine.h"
#include "host/log.h"
#include "host/random.h"
#include "host/scene.h"

host::Ref<host::GameObject> EnvironmentScript::CurrentStadium;
host::Ref<EnvironmentScript> EnvironmentScript::instance;

// Static references outlive a scene, so they are cleared by hand. Afterwards the static calls do
// nothing until another holder wakes.
void EnvironmentScript::ResetStatics() {
  CurrentStadium = nullptr;
  instance = nullptr;
}

EnvironmentScript::EnvironmentScript() {
  exposeMethod("UpdateEnvironment", [](const host::MethodArg& a) {
    // An argument of another type than int is ignored.
    if (const int* n = std::get_if<int>(&a)) UpdateEnvironment(*n);
  });
}

void EnvironmentScript::Awake() {
  // Must come before the draw, since UpdteWeather finds its effects through instance.
  instance = this;
  // The draw's numbering is not the enumeration's.
  switch (host::Random::Range(0, 3)) {
    // A draw of 1 means Rain, whose enumerator is 2, so casting the draw to WeatherType would swap
    // rain and snow.
    case 1: UpdteWeather(WeatherType::Rain); break;
    case 2: UpdteWeather(WeatherType::Snow); break;
    default: UpdteWeather(WeatherType::None); break;
  }
}

void EnvironmentScript::UpdteWeather(WeatherType type) {
  EnvironmentScript* holder = instance.get();
  if (!holder) return;
  // Both effects go off first, so at most one is on afterwards and None leaves both off.
  if (holder->rainEffect) holder->rainEffect->SetActive(false);
  if (holder->snowEffect) holder->snowEffect->SetActive(false);
  if (type == WeatherType::Snow && holder->snowEffect) holder->snowEffect->SetActive(true);
  if (type == WeatherType::Rain && holder->rainEffect) holder->rainEffect->SetActive(true);
}

void EnvironmentScript::UpdateEnvironment(int Stadiumno) {
  EnvironmentScript* holder = instance.get();
  if (!holder) {
    host::Log::Debug("its null");
    return;
  }
  // With three environments, 0 to 2 pass. The size is cast to int so that a negative number is not
  // compared as a huge unsigned one.
  if (Stadiumno < 0 || Stadiumno >= static_cast<int>(holder->environments.size())) {
    host::Log::Warning("No stadium environment ", Stadiumno, " of ", holder->environments.size());
    return;
  }
  // Everything is hidden before the choice is shown. If the chosen entry is empty, no stadium is
  // visible and CurrentStadium is null.
  for (auto& e : holder->environments)
    if (e) e->SetActive(false);
  CurrentStadium = holder->environments[static_cast<size_t>(Stadiumno)];
  if (CurrentStadium) CurrentStadium->SetActive(true);
}

void EnvironmentScript::EnableDisableBigNets(int status) {
  EnvironmentScript* holder = instance.get();
  if (!holder) return;
  // Switches every entry of this name, not just the first, and the match is case-sensitive, unlike
  // FindEnvObject.
  for (auto& e : holder->environmentObjects)
    if (e.objectName == "GoalBigNet" && e.obj) e.obj->SetActive(status != 0);
}

host::GameObject* EnvironmentScript::FindEnvObject(std::string_view name) {
  EnvironmentScript* holder = instance.get();
  if (!holder) return nullptr;
  auto same = [name](const std::string& s) {
    // The size test keeps std::equal inside name. The casts are needed because tolower is
    // undefined for negative char values.
    return s.size() == name.size() && std::equal(s.begin(), s.end(), name.begin(), [](char a, char b) {
             return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
           });
  };
  // The first match wins, and its object can still be null.
  for (auto& e : holder->environmentObjects)
    if (same(e.objectName)) return e.obj.get();
  return nullptr;
}

const std::vector<host::Ref<host::GameObject>>* EnvironmentScript::GetAllEnvironments() {
  EnvironmentScript* holder = instance.get();
  return holder ? &holder->environments : nullptr;
}

void EnvironmentScript::LoadEnvironmentScene(std::string sourceScene, std::string destinationSceneName) {
  StartCoroutine(loadAndMerge(std::move(sourceScene), std::move(destinationSceneName)));
}

// The names are taken by value because the coroutine runs on after its caller has returned.
host::Routine EnvironmentScript::loadAndMerge(std::string sourceScene, std::string destinationSceneName) {
  auto op = host::SceneManager::LoadSceneAsync(sourceScene, host::LoadSceneMode::Additive);
  if (!op->succeeded()) {
    host::Log::Error("Scene ", sourceScene, " could not be loaded: it is not in the build");
    co_return;
  }
  op->allowSceneActivation = false;
  // Activation is withheld here, so the wait ends at 0.9. Full completion is awaited only after
  // activation is allowed.
  while (op->progress() < 0.9f) {
    host::Log::Debug("Loading scene ", sourceScene, " Progress: ", op->progress());
    co_await host::NextFrame();
  }
  host::Scene destination = host::SceneManager::GetSceneByName(destinationSceneName);
  host::Scene source = host::SceneManager::GetSceneByName(sourceScene);
  if (destination.IsValid()) host::SceneManager::SetActiveScene(destination);
  if (destination.IsValid() && source.IsValid()) host::SceneManager::MergeScenes(source, destination);
  else host::Log::Error("Scene ", sourceScene, " could not be merged into ", destinationSceneName);
  op->allowSceneActivation = true;
  while (!op->isDone()) co_await host::NextFrame();
}
