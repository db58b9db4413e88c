// The built-in squads: one text asset per national team that has one, in the squad-file format
// (root "Player" with children "a" to "k"), by the squad-text numbers of SquadFile::squadTeams.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "host/scene.h"

namespace content {

// The text asset of a squad-text number (named after the team without blanks); nullptr outside 0..34.
std::shared_ptr<const host::TextAsset> squadText(int number);
// Registers every squad text with Resources under "Squads/" followed by the asset name.
void registerSquadTexts();

}  // namespace content
