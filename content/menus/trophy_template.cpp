/*
 * Builds the trophy room: a shelf of trophies, each with a camera spot, a caption and a claim
 * button, tied together by one index. A single loop fills the arrays of TrophyCollection and
 * TrophyCamera, so entry i means the same trophy in both. Everything starts in the locked state,
 * and the room keeps the objects and materials needed to show a trophy as won.
 */
#include <string>

#include "content/menus/extra_screens.h"
#include "content/ui_build.h"
#include "host/render.h"
#include "host/ui/ui.h"
#include "menus/ZelkTween.h"
#include "services/TrophyCamera.h"
#include "services/TrophyCollection.h"

namespace content {

namespace {
// Indexed by trophy number, so it needs an entry for every index below kTrophies, in the same
// order as keyOf and shortNameOf.
constexpr const char* kCaptions[] = {"BRONZE",  "SILVER",  "GOLD",     "PLATINUM",
                                     "QUICK MATCH", "PENALTY", "KNOCKOUT", "MINI CUP"};
constexpr float kSpacing = 1;  // metres between trophies on the shelf

host::PrefabRef claimEffect() {
  static host::PrefabRef p = host::makePrefab("ClaimEffect", [](host::GameObject& root) {
    // A quarter turn about x makes the emitter's local z axis vertical.
    root.transform().setLocalEulerAngles({-90, 0, 0});
    root.AddComponent<host::ParticleSystem>();
  });
  return p;
}
}  // namespace

host::PrefabRef trophyRoomTemplate() {
  static host::PrefabRef p = host::makePrefab("TrophyRoom", [](host::GameObject& root) {
    makeScreenRoot(root, 3);
    auto& room = root.AddComponent<TrophyCollection>();
    addText(root, "Title", "TROPHIES");
    host::GameObject* shelf = host::GameObject::Create("Shelf", &root.transform());
    // One material shared by all trophies still locked; changing it in place would alter every one
    // of them.
    auto locked = std::make_shared<host::Material>();
    locked->name = "TrophyLocked";
    host::GameObject* camera = host::GameObject::Create("TrophyCamera", &root.transform());
    // The same position as spot 0 below, so the camera starts in front of the first trophy.
    camera->transform().setLocalPosition({0, 1.2f, -3});
    auto& cam = camera->AddComponent<TrophyCamera>();
    for (int i = 0; i < TrophyCollection::kTrophies; ++i) {
      std::string key(TrophyCollection::keyOf(i));
      std::string shortName(TrophyCollection::shortNameOf(i));
      host::GameObject* trophy = host::GameObject::Create(key, &shelf->transform());
      trophy->transform().setLocalPosition({kSpacing * i, 1, 0});
      trophy->AddComponent<host::MeshFilter>().mesh = std::make_shared<const host::Mesh>(host::Mesh{key});
      trophy->AddComponent<host::MeshRenderer>().setSharedMaterial(locked);
      auto& turning = trophy->AddComponent<ZelkTween>();
      turning._tweentype = ZelkTween::TweenType::tweenRotation;
      turning._destination = {0, 180, 0};
      turning._delay = 0;
      turning._time = 2;
      turning._loopType = host::LoopType::Restart;
      // Set up but switched off, so the trophy stands still until something enables the tween.
      turning.setEnabled(false);
      room.trophies[i] = trophy;
      // The trophy's own look, kept aside while the renderer shows the locked one.
      auto look = std::make_shared<host::Material>();
      look->name = key;
      room.originalMat[i] = look;

      host::GameObject& spot = *host::GameObject::Create("Spot" + shortName, &root.transform());
      // Same x as the trophy and 3 metres in front of it: trophy 4 stands at x = 4, and its spot
      // is at (4, 1.2, -3).
      spot.transform().setLocalPosition({kSpacing * i, 1.2f, -3});
      cam.spawnPoint[i] = &spot.transform();

      host::GameObject& caption = addChild(root, "Caption" + shortName);
      // Both captions exist from the start and only LOCKED is visible, in step with the locked
      // material and the hidden claim button.
      addText(caption, "Won", std::string(kCaptions[i]) + " TROPHY").gameObject().SetActive(false);
      addText(caption, "NotWon", "LOCKED");
      room.trophyText[i] = &caption;
      host::Button& claim = addButton(root, "Claim" + shortName, "CLAIM");
      claim.onClick.AddBinding(&root, "OnClick_ClaimBtn", i);
      claim.gameObject().SetActive(false);
      room.claimButton[i] = &claim.gameObject();
    }
    room.particleEffect = claimEffect();
    room.parentObject = &host::GameObject::Create("Effects", &root.transform())->transform();
    host::Button& back = addButton(root, "TrophyBackButton", "BACK");
    back.onClick.AddBinding(&root, "BackButton");
    room.backBtn = &back.gameObject();
  });
  return p;
}

void registerTrophyResources() { host::Resources::Register<host::Prefab>("Menus/TrophyRoom", trophyRoomTemplate()); }

}  // namespace content
