// The stadium's dressing: the chosen stadium model, both teams' flags, and the pitch and ground
// textures.
#pragma once

#include <vector>

#include "host/behaviour.h"
#include "host/object.h"
#include "host/render.h"

namespace host {
class Text;
}

// Shows only the stadium model of the stored stadium choice.
class ActivateStadium : public host::Behaviour {
 public:
  std::vector<host::Ref<host::GameObject>> Stadium;
  void Start() override;
};

class FlagScript : public host::Behaviour {
 public:
  host::MaterialRef ownFlag, OppFlag;
  static host::Ref<FlagScript> share;  // the last enabled or woken flag holder

  FlagScript();
  void Awake() override;
  void OnEnable() override;
  // Both flags from "Flags/" and the team names (a missing one clears its material's texture).
  void updateFlags();
};

class GrassFieldTextures : public host::Behaviour {
 public:
  host::MaterialRef randomFields;
  host::Ref<host::Text> stadiumDetails;
  int i = 1;  // the grass number, 1 to 3

  GrassFieldTextures();
  void Start() override;
  void textureUp();
  void textureDown();
  void stadiumDetailsFunction();

 private:
  void load();
};

class GroundTextures : public host::Behaviour {
 public:
  host::MaterialRef bg, ground;
  static int TexturesNumber;
  void Start() override;
};
