// The built-in squads: one text asset per national team that has one, in the squad-file format
// (root "Player" with children "a" to "k"), numbered Brazil 0 to Sweden 28, then Morocco 29,
// Netherland 30, Cameroon 31, Ecuador 32, Qatar 33 and Ghana 34.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "host/scene.h"

namespace content {

inline constexpr int kSquadTextCount = 35;

// The team name of each squad-text number, as the team tables spell it.
const std::array<std::string, kSquadTextCount>& squadTextTeams();
// The text asset of a squad-text number (named after the team without blanks); nullptr outside 0..34.
std::shared_ptr<const host::TextAsset> squadText(int number);
// Registers every squad text with Resources under "Squads/" followed by the asset name.
void registerSquadTexts();

}  // namespace content
