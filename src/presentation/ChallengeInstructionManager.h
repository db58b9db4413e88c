// The challenge-instruction dialog of a world-map level: the level's number and statement, over a
// stopped match.
#pragma once

#include <string>

#include "host/behaviour.h"

namespace host {
class Text;
}

class ChallengeInstructionManager : public host::Behaviour {
 public:
  host::Ref<host::Text> Instuctions;

  ChallengeInstructionManager();
  void Start() override;
  void closeButtonClicked();
  // "TRAINING LEVEL n :- [ statement ]" for the level being played.
  static std::string instructionText();
};
