// The holder of the base scene's stadium environments, their named objects and the weather effects.
// When it wakes it draws the weather: none, rain or snow with equal chance.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "host/behaviour.h"
#include "host/object.h"
#include "host/routine.h"

struct EnvironmentObjects {
  std::string objectName;
  host::Ref<host::GameObject> obj;
};

class EnvironmentScript : public host::Behaviour {
 public:
  enum class WeatherType { None = 0, Snow = 1, Rain = 2 };

  std::vector<host::Ref<host::GameObject>> environments;  // one per stadium number
  std::vector<EnvironmentObjects> environmentObjects;
  host::Ref<host::GameObject> snowEffect, rainEffect;

  static host::Ref<host::GameObject> CurrentStadium;
  static host::Ref<EnvironmentScript> instance;

  EnvironmentScript();
  void Awake() override;

  static void UpdteWeather(WeatherType type);
  // Shows only environments[Stadiumno]; a number outside the table (from stored data) changes nothing.
  static void UpdateEnvironment(int Stadiumno);
  static void EnableDisableBigNets(int status);
  static host::GameObject* FindEnvObject(std::string_view name);
  static const std::vector<host::Ref<host::GameObject>>* GetAllEnvironments();
  host::GameObject* snow() const { return snowEffect.get(); }
  host::GameObject* rain() const { return rainEffect.get(); }
  // Loads sourceScene additively and merges it into destinationSceneName.
  void LoadEnvironmentScene(std::string sourceScene, std::string destinationSceneName);

  static void ResetStatics();

 private:
  host::Routine loadAndMerge(std::string sourceScene, std::string destinationSceneName);
};
