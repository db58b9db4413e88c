// One stadium's details, shown by the stadium list with a details panel.
#pragma once

#include <string>

struct StadiumDetails {
  enum class WeatherType { Normal = 0, Extreme_COLD = 1, Mild_Cold = 2 };
  enum class directions { North = 0, South = 1, East = 2, West = 3, North_West = 4, South_East = 5 };

  std::string stadiumName;
  int capaacity = 0;
  WeatherType weather = WeatherType::Normal;
  float temperature = 0;
  int windSpeed = 0;
  directions windDirection = directions::North;

  static const char* weatherName(WeatherType w);
  static const char* directionName(directions d);
};
