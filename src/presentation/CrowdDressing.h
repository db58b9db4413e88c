// The stands: the crowd's flipbook and sprite sheet, random crowd shading, hair and flashing lights,
// rotating props and a camera that follows a character.
#pragma once

#include <vector>

#include "host/behaviour.h"
#include "host/math.h"
#include "host/object.h"
#include "host/render.h"
#include "host/routine.h"

// Shows the crowd textures in turn, one every DelayInSwitch seconds, for ever.
class TextureSwitcher : public host::Behaviour {
 public:
  host::MaterialRef CrowdMat;
  std::vector<host::TextureRef> crowd;
  float DelayInSwitch = 0.5f;
  int index = 0;
  host::RoutineId TexChange;

  TextureSwitcher();
  void Start() override;
  void StartCrowd();
  void StopCrowd();

 private:
  host::Routine switching();
};

// Plays a sprite sheet of tileX x tileY frames, left to right and from the top row down.
class UVScrollForCrowd : public host::Behaviour {
 public:
  host::MaterialRef spriteSheetMaterial;
  int spriteCount = 1, uvAnimationTileX = 1, uvAnimationTileY = 1, framesPerSecond = 1;
  float startTime = 0;
  float uIndex = 0, vIndex = 0;
  host::Vector2 offset{}, size{1, 1};

  void Update() override;
};

// The crowd shader's offsets and hue, in quarter steps between minOffset and maxOffset.
class RandomAnimTexHue : public host::Behaviour {
 public:
  float minOffset = 0, maxOffset = 30;
  void Start() override;
  static float draw(float minOffset, float maxOffset);
};

// The same for every mesh below it, each renderer with its own draw.
class RandomAnimTexHueBatcher : public host::Behaviour {
 public:
  float minOffset = 0, maxOffset = 30;
  void Start() override;
};

// One of the first ten hair styles, drawn at start.
class HairManagerScript : public host::Behaviour {
 public:
  std::vector<host::Ref<host::GameObject>> hairs;
  void Start() override;
};

// Flashes a random light of the stands every 0.05 s.
class LightsScript : public host::Behaviour {
 public:
  std::vector<host::Ref<host::ParticleSystem>> lightsParticle;
  int randindex = 0;
  void Start() override;

 private:
  host::Routine flash();
};

class RotatObject : public host::Behaviour {
 public:
  float rotationSpeed = 45;  // degrees per second about its forward axis
  void Update() override;
};

class gestures_mocap_02_follow_player : public host::Behaviour {
 public:
  host::Ref<host::GameObject> Player;
  float cameraHeight = 10, cameraDistance = 5;
  void Update() override;
};

// Marks an object; no behaviour.
class ReferencedFrom : public host::Behaviour {};
