// The trophy room: a shelf of eight trophies claimed one by one, each revealed in its real look.
#pragma once

#include <array>
#include <string_view>

#include "host/behaviour.h"
#include "host/render.h"
#include "host/scene.h"

class TrophyCollection : public host::Behaviour {
 public:
  enum class TrophyName {
    BronzeTrophy = 0,
    SilverTrophy = 1,
    GoldTrophy = 2,
    PlatinumTrophy = 3,
    QuickMatchTrophy = 4,
    PenaltyTrophy = 5,
    KnockoutTrophy = 6,
    MiniCupTrophy = 7,
  };
  static constexpr int kTrophies = 8;
  static constexpr float kRevealSeconds = 0.8f;
  // The stored key of a trophy, and its short name (the claim key is it followed by "Claim").
  static std::string_view keyOf(int index);
  static std::string_view shortNameOf(int index);

  static host::Ref<TrophyCollection> instance;

  // bronzeTrophy ... miniCupTrophy, by index.
  std::array<host::Ref<host::GameObject>, kTrophies> trophies;
  // Child 0: the caption once won; child 1: the caption until then.
  std::array<host::Ref<host::GameObject>, kTrophies> trophyText;
  std::array<host::Ref<host::GameObject>, kTrophies> claimButton;
  std::array<host::MaterialRef, kTrophies> originalMat;
  host::PrefabRef particleEffect;
  float waitTime = kRevealSeconds;
  host::Ref<host::GameObject> backBtn;
  host::Ref<host::Transform> parentObject;

  TrophyCollection();
  void OnEnable() override;
  void OnDestroy() override;

  void OnClick_ClaimBtn(int trophyIndex);
  void BackButton();
  void TurnOnTrophies();
  void QuickSetupTrophy(host::GameObject& trophy, int index);
  void ShowVFX(host::Vector3 position);
  host::Routine SetTrophy(int index);

 private:
  void showCaption(int index, int child, bool on);
  void putOriginalLook(int index);
};
