// Authored settings of the tournament save files. The game's content defines saveFileSettings().
#pragma once

#include <string>

struct SaveFileSettings {
  // The name the save files give the game's code library (the library the record classes belong to).
  std::string gameLibraryName;
};

const SaveFileSettings& saveFileSettings();
