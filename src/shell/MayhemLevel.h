// One level of the challenge ladder, authored as data; its place in the ladder is its number.
#pragma once

#include <string>

class MayhemLevel {
 public:
  enum class MayhemType { Training = 0, Match = 1, Penalty = 2 };

  virtual ~MayhemLevel() = default;

  std::string levelSprite;  // name of the level's picture
  MayhemType cur_MayhemType = MayhemType::Training;
  std::string title;
  std::string statement;  // the instruction text shown before and during the level

 protected:
  explicit MayhemLevel(MayhemType type) : cur_MayhemType(type) {}
};
