// The coin pop-and-fly effect: coins pop out of a point, scatter and fly to a target; each coin
// that arrives tells the menu factory to credit its share.
#pragma once

#include <vector>

#include "host/audio.h"
#include "host/behaviour.h"
#include "host/scene.h"
#include "host/ui/text.h"

class RoyalCollectingController;
class RoyalItemDisplayer;
namespace host {
class Image;
}

// One coin of the effect (on the coin template).
class RoyalCollectingAnimation : public host::Behaviour {
 public:
  enum class PLAY_SOUND_MODE { None = 0, Start_Beginning = 1, End_The_Collect = 2 };
  enum class EXPANSION_MODE { Going_Up = 0, Explosive = 1 };

  float moveUpFactor = 1;
  float _moveHorizontalFactor = 1;
  float _scaleDiminutionFactor = 1;
  float _expansionDuration = 0.5f;
  float _animationSpeed = 1;
  host::Ref<host::Image> _image;
  bool _animationRunning = false;
  host::Ref<RoyalCollectingController> Royal_collectinController;
  host::Ref<host::Transform> _itemDisplayerTransform;
  host::Ref<RoyalItemDisplayer> _itemDisplayer;
  PLAY_SOUND_MODE _playSoundMode = PLAY_SOUND_MODE::None;
  EXPANSION_MODE _expansionMode = EXPANSION_MODE::Going_Up;

  RoyalCollectingAnimation();

  void Initialize(host::Transform* target, host::Transform* parent, host::Vector3 localPosition,
                  host::Vector3 localScale, PLAY_SOUND_MODE playSoundMode, EXPANSION_MODE expansionMode,
                  RoyalCollectingController* controller);
  void StartAnimation();

 private:
  host::Routine CollectAnimation();
};

// Emits the coins (on the header bar and on the coins drawer).
class RoyalCollectingController : public host::Behaviour {
 public:
  RoyalCollectingAnimation::PLAY_SOUND_MODE _playSoundMode = RoyalCollectingAnimation::PLAY_SOUND_MODE::End_The_Collect;
  RoyalCollectingAnimation::EXPANSION_MODE _expansionMode = RoyalCollectingAnimation::EXPANSION_MODE::Explosive;
  float emissionRate = 0.05f;
  float xRandomRangeStart = -1, xRandomRangeEnd = 1;
  float yRandomRangeStart = -1, yRandomRangeEnd = 1;
  host::Ref<host::Transform> itemDisplayer;
  host::Ref<host::Transform> popPosition;
  host::PrefabRef itemPrefab;
  // The controller that woke last.
  static host::Ref<RoyalCollectingController> _instance;
  std::vector<host::Ref<RoyalCollectingAnimation>> _itemList;
  host::Ref<host::AudioSource> _audioSource;

  RoyalCollectingController();

  void Awake() override;
  void OnDisable() override;

  void CollectItem(int quantity);
  void CollectItemAtPosition(int quantity, host::Vector3 position);
  void PlayCollectingSound();

  // Coins still to pop or in flight: false once every coin of every collection has arrived or is gone.
  bool busy() const;
  // Ends the emission and every flight at once (the coins credit nothing more).
  void StopCollecting();

 private:
  host::Routine PopItems(int quantity);
  int emitting_ = 0;  // emission routines running
};

// The target of the coins: counts arrivals with a small bounce.
class RoyalItemDisplayer : public host::Behaviour {
 public:
  host::Ref<host::Text> _itemDisplay;  // a text label the menu factory may attach
  int _itemQuantity = 0;
  std::string nameItem;

  void AddItem(int quantity);
};
