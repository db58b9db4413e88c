/*
 * Builds the entrance lead-in by giving sceneCutScene a dress function that adds the walk-out to
 * its root. The root gets a listener and a manager, which share references with the objects built
 * under it: materials, flags and the skip panel. Two rows of eleven figures are then created, each
 * with its own walker that knows its stop and both gates. The kit textures are registered
 * separately, by resource path.
 */
#include "content/entrance.h"

#include <string>

#include "content/animation/animation_library.h"
#include "content/animation/humanoid_rig.h"
#include "content/cut_scenes.h"
#include "content/ui_build.h"
#include "host/animation/animator.h"
#include "host/engine.h"
#include "host/render.h"
#include "host/scene.h"
#include "host/ui/ui.h"
#include "presentation/CutSceneListener.h"
#include "presentation/EntrancePlayerManager.h"
#include "presentation/EntranceSceneManager.h"

namespace content {

namespace {

using host::GameObject;
using host::Vector3;

// Each side walks out of the tunnel (left of x = -7), turns along its line and stops in a row, the
// first figure out the farthest; all stand by about 19 s.
constexpr int kFigures = 11;
// The gap spaces both the start queue and the final row. The two lines lie at z = -0.6 and z =
// 0.6, so they are 1.2 apart, and kNearestStop is where the last figure ends.
constexpr float kTunnelX = -12, kFigureGap = 1.2f, kLineZ = 0.6f, kNearestStop = 2;

// Makes a separate material on each call, so shirts, shorts and shoes can be changed independently
// for each side.
host::MaterialRef material(const char* name) { return host::makeMaterial(name, host::Shader::Find("Standard")); }

void buildEntrance(GameObject& root) {
  auto& listener = root.AddComponent<CutSceneListener>();
  auto& manager = root.AddComponent<EntranceSceneManager>();
  // These must be set before the figure loop, which passes the same references to the renderers. A
  // change made to one of them through the listener then reaches every figure that uses it.
  listener.playerMat = material("EntrancePlayerShirt");
  listener.playerShortsMat = material("EntrancePlayerShorts");
  listener.PlayerShoeMaterial = material("EntrancePlayerShoes");
  listener.PlayerSkinMaterial = material("EntrancePlayerSkin");
  listener.oponentMat = material("EntranceOpponentShirt");
  listener.oponentShortsMat = material("EntranceOpponentShorts");
  listener.oponentShoeMaterial = material("EntranceOpponentShoes");
  manager.opponentMat = listener.oponentMat;

  GameObject& gates = *GameObject::Create("Gates", &root.transform());
  GameObject& gate2 = *GameObject::Create("Gate2", &gates.transform());
  gate2.transform().setPosition({-7, 0, -30});
  GameObject& gate3 = *GameObject::Create("Gate3", &gates.transform());
  gate3.transform().setPosition({-7, 0, 30});

  GameObject& figures = *GameObject::Create("WalkOut", &root.transform());
  for (int side = 0; side < 2; ++side) {
    const bool own = side == 0;
    for (int i = 0; i < kFigures; ++i) {
      GameObject& g = *GameObject::Create((own ? "EntrancePlayer_" : "EntranceOpponent_") + std::to_string(i + 1),
                                          &figures.transform());
      g.setTag(own ? "PlayerTeam1" : "OponentTeam");
      // The first figure starts at x = -12 and the eleventh at -12 - 1.2 * 10 = -24, so they queue
      // up behind one another.
      g.transform().setPosition({kTunnelX - kFigureGap * static_cast<float>(i), 0, own ? -kLineZ : kLineZ});
      // A quarter turn about y takes the forward axis from +z to +x, towards the gates at x = -7.
      g.transform().setRotation(host::Quaternion::Euler(0, 90, 0));
      host::attachBones(g, humanoidBones());
      g.AddComponent<host::Animator>(animatorController(kEntranceFigureController));
      GameObject& body = *GameObject::Create("Body", &g.transform());
      // The list order is the material slot order: shirt, shorts, shoes and, for the own side
      // only, skin. Reordering it would put a colour on the wrong part of the body.
      body.AddComponent<host::SkinnedMeshRenderer>().setSharedMaterials(
          own ? std::vector<host::MaterialRef>{listener.playerMat, listener.playerShortsMat, listener.PlayerShoeMaterial,
                                               listener.PlayerSkinMaterial}
              : std::vector<host::MaterialRef>{listener.oponentMat, listener.oponentShortsMat,
                                               listener.oponentShoeMaterial});
      auto& walker = g.AddComponent<EntrancePlayerManager>();
      // The first figure gets 2 + 1.2 * 10 = 14 and the last gets 2, so nobody has to pass a
      // figure that has already stopped.
      walker.valZ = kNearestStop + kFigureGap * static_cast<float>(kFigures - 1 - i);
      walker.gate2 = &gate2.transform();
      walker.gate3 = &gate3.transform();
    }
  }

  // Both flags over the walk-out, and the skip panel.
  GameObject& flags = addChild(root, "EntranceFlags");
  makeScreenRoot(flags, 4);
  listener.team1Flag = &addChild(flags, "Team1Flag").AddComponent<host::Image>();
  listener.team2Flag = &addChild(flags, "Team2Flag").AddComponent<host::Image>();
  GameObject& skip = addChild(root, "SkipPanel");
  makeScreenRoot(skip, 6);
  // The click goes by name to the root, where the listener and the manager both sit.
  addButton(skip, "SkipButton", "SKIP").onClick.AddBinding(&root, "continueToMatch");
  listener.SkipPanel = &skip;
  manager.skipMenu = &skip;
  addMatchDetailsCard(root);
}

}  // namespace

// Passes skipable as false, since this lead-in has a skip panel of its own.
host::PrefabRef entranceCutScene() {
  // The timeline outlasts the manager's load at 30 s, which ends the lead-in.
  return sceneCutScene("EntranceCutScene", kEntranceCutSceneLength, 0, false, buildEntrance);
}

void registerEntranceResources() {
  // Counts from 1 to 10 inclusive, as the resource paths do. It has to run before anything loads a
  // kit by its path.
  for (int kit = 1; kit <= 10; ++kit)
    host::Resources::Register<host::Texture>("Uniforms/" + std::to_string(kit),
                                             host::makeTexture("Uniform_" + std::to_string(kit), 512, 512));
}

}  // namespace content
