// The save files' settings as authored.
#include "state/SaveFileSettings.h"

const SaveFileSettings& saveFileSettings() {
  static const SaveFileSettings s{"FootballGame, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null"};
  return s;
}
